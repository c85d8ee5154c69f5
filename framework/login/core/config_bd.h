#pragma once

#include <QString>

namespace framework {

// One database address of the login's list.
struct TConfigBD {
    QString FCaminho;   // path or alias on the server
    QString FServidor;  // server name or address; empty opens the file through the
                        // embedded engine
    int FPorta = 3050;

    // "server:path" when the port is exactly 3050, else "server/port:path".
    QString GetStringConexao() const;
};

}  // namespace framework
