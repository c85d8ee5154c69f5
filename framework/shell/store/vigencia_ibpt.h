#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace platform::db {
class Connection;
}

namespace framework {

// The validity of the approximate-tax (IBPT) table last imported (TB_IBPT_TABELA, ID = 1).
struct TVigenciaCadastroIBPT {
    QDate Inicio;
    QDate Fim;
    QString Versao;
    QString Fonte;
    QString Chave;
};

// Reads the validity row on the given connection; empty when the row is missing.
std::optional<TVigenciaCadastroIBPT> ConsultarVigenciaIBPT(platform::db::Connection& conexao);
// The same on a connection of its own on "DtmConn_Firebird".
std::optional<TVigenciaCadastroIBPT> LerVigenciaIBPT();

// True when the table must be updated: no validity, no end date, or today later than the end
// plus 360 hours (15 days).
bool TabelaIBPTDesatualizada(const std::optional<TVigenciaCadastroIBPT>& vigencia,
                             const QDate& hoje);

// The start-up expiry warning of the main window: reads the validity and, when the table is out
// of date on the given day, shows the information box "Tabela IBPT".
void VerificarAtualizacaoIBPTEm(const QDate& hoje);
// Same, for today's date.
void VerificarAtualizacaoIBPT();

}  // namespace framework
