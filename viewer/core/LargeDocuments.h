#pragma once
// The process's memory set up for documents of tens of megabytes.

// Lets the allocator keep large freed buffers for reuse. Every rule on a 50 MB document makes a new
// text of about 100 MB; glibc maps each allocation of that size afresh from the system, and
// touching the fresh pages costs several times the rule itself. Call once at program start.
void PrepareForLargeDocuments();
