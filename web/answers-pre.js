// The module's code travels inside answers.js: it is compiled from there, never fetched, so that
// the page's policy need not let scripts fetch data: addresses. A module that does not compile
// rejects the module's promise, as any failed start does.
Module['instantiateWasm'] = function(imports, receiveInstance) {
    WebAssembly.instantiate(tryParseAsDataURI(wasmBinaryFile), imports)
        .then(function(output) { receiveInstance(output['instance'], output['module']); },
              readyPromiseReject);
    return {};
};
