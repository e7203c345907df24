// The system alert of a page: a short tone. Browsers let it sound only after a gesture.
'use strict';

(() => {
    const grimhollow = (window.grimhollow = window.grimhollow || {});
    let audio = null;

    function beep() {
        try {
            audio = audio || new AudioContext();
            if (audio.state !== 'running') {
                audio.resume();
                if (audio.state !== 'running') {
                    return;
                }
            }
            const tone = audio.createOscillator();
            const volume = audio.createGain();
            tone.frequency.value = 880;
            volume.gain.setValueAtTime(0.2, audio.currentTime);
            volume.gain.exponentialRampToValueAtTime(0.001, audio.currentTime + 0.15);
            tone.connect(volume).connect(audio.destination);
            tone.start();
            tone.stop(audio.currentTime + 0.15);
        } catch {
            // No sound on this page: the program goes on without its beep.
        }
    }

    grimhollow.sound = {beep};
})();
