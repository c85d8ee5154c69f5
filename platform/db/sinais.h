#pragma once

namespace platform::db {

// For a program that ends itself in order on SIGTERM and SIGINT: the client library's own
// answer to those signals (a shutdown of every connection and engine, run in a thread of its
// own while the program is ending too, which crashed some ends) is refused; the program's end
// closes its connections as on any other end.
void DeixarSinaisParaOPrograma();

}  // namespace platform::db
