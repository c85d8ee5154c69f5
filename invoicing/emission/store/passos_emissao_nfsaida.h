#pragma once
// The steps the emission routines share: the one-transaction runner, the reading of the
// note's items and of the NF-e environment, and the generation of the note's receivables.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

#include "invoicing/emission/core/fluxo_emissao_nfsaida.h"

namespace platform::db {
class Connection;
}

namespace invoicing::emissao {

extern const QString kNaoEncontrada;

// The step run between the writes and the commit (set by DefinirAntesDeConfirmarEmissaoNFSaida).
std::function<void()>& AntesDeConfirmar();

// Runs Escrever in one "nowait" transaction: a refusal rolls back and goes on; a failed commit
// raises EGravacaoNFSaidaIndeterminada with the text (its %1 takes the database's message).
void EmTransacao(const QString& definicao, const QString& textoIndeterminado,
                 const std::function<void(platform::db::Connection&)>& escrever);

// A date and time, null when invalid.
QVariant Data(const QDateTime& d);
// A lot number, null when it is not a number.
QVariant Lote(const QString& lote);

struct ItemFechamento {
    int produto = 0;
    double quantidade = 0;
    QString arma, tipoCFOP;
    int cfop = 0;
    bool cfopMovimenta = false;
};

// The note's items in their order, with their CFOP's type and whether it moves stock.
std::vector<ItemFechamento> LerItens(platform::db::Connection& c, const TIdentidadeNFSaida& n);

// The NF-e environment of the configuration row 1 (empty without one).
bool LerAmbiente(platform::db::Connection& c, QString& ambiente);

// The note's receivables, cards and cheques as open finance rows of origin "NFE", once.
void GerarFinanceiroNFSaida(platform::db::Connection& c, const TIdentidadeNFSaida& n, int cliente,
                            const QDate& emissao, const QString& usuario);

}  // namespace invoicing::emissao
