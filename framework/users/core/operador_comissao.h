#pragma once

#include <QString>

namespace framework {

// A person who may earn commission: TBUSUARIO's code, name and nickname.
struct TOperadorComissao {
    int Codigo = 0;
    QString Nome;
    QString Apelido;
};

}  // namespace framework
