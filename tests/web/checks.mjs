// What the web tests share of their verdict: each failed check printed as it happens and kept,
// the named checks run one after another on pages of their own (ONLY=checkName runs that one
// alone), and the run's last line, "<label>: all passed" or its failures, with the exit status.

export function createChecks() {
    const failures = [];

    function check(condition, what) {
        if (!condition) {
            failures.push(what);
            console.log(`FAIL: ${what}`);
        }
        return condition;
    }

    function report(label) {
        if (failures.length) {
            console.log(`${label}: FAILED, ${failures.length} failures`);
            process.exit(1);
        }
        console.log(`${label}: all passed`);
    }

    // A check that throws fails and the next one runs; `close` ends what the checks ran on.
    async function runChecks(label, checks, browser, close) {
        try {
            const only = process.env.ONLY;
            for (const run of checks.filter((each) => !only || each.name === only)) {
                try {
                    await run();
                } catch (error) {
                    check(false, `${run.name} stopped: ${error.message}`);
                }
                for (const page of await browser.pages()) {
                    await page.close();
                }
            }
        } finally {
            await browser.close();
            close();
        }
        report(label);
    }

    return {check, report, runChecks};
}
