#pragma once

#include <QDate>
#include <QString>

namespace tools::fiscalexport {

// The control a refused choice points at, for the window to focus it.
enum class TControleParametro { Nenhum, DataInicial, DataFinal, Arquivo, Entradas };

// The choices of the generation window before a run; an invalid date is an empty field.
struct TParametrosIntegracao {
    QDate DataInicial;
    QDate DataFinal;
    QString Arquivo;
    bool Entradas = true;
    bool Saidas = true;
    bool ECF = true;
    bool CTe = true;
};

struct TRecusaIntegracao {
    TControleParametro Campo = TControleParametro::Nenhum;
    QString Mensagem;
};

// The window's checks, in their order: the first that fails, or an empty message.
TRecusaIntegracao ValidarParametros(const TParametrosIntegracao& p);

}  // namespace tools::fiscalexport
