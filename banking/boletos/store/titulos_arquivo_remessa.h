#pragma once

#include <QString>
#include <QVector>

#include "banking/boleto_dm/store/configurar_boleto.h"
#include "banking/boletos/core/dados_remessa.h"
#include "platform/base/currency.h"

namespace platform::db {
class MemoryTable;
}

namespace banking {

class TFxBoleto;

// An instruction code of a remittance as the file gets it: trimmed and at most its first two
// characters; a shorter one goes as it is (each layout fills its field or applies its default).
QString InstrucaoRemessa(const QString& Instrucao);

// What a title enters a remittance with: its open balance (value less the amortised and the
// remaining parts, nulls as 0), as the receivables compute it.
platform::base::Currency SaldoTituloRemessa(const TCamposRegistro& Titulo);

// Appends the remittance's titles (its rows of TBBOLETO_REMESSA_TITULOS, in their order) to the
// configured component as the file registers them: the remittance's date, species (accepted),
// wallet and instructions; nosso número the title's code (after the wallet for bank 1); the
// payer's digits (upper-case letters kept) and person type; no interest, fine, discount or
// protest; toRemessaRegistrar.
void AdicionarTitulosArquivoRemessa(TFxBoleto& Boleto, const TCamposRegistro& Remessa,
                                    platform::db::MemoryTable& Titulos);

// How many of the titles (rows of TBBOLETO_REMESSA_TITULOS' columns, in their order) one
// remittance file of the configured component holds: a layout numbers its records in fields of
// fixed width (five positions in a CNAB 240 batch), so a file has room for a bounded number of
// titles. All of them when the file of all is written; otherwise the most that are. The files
// are written in memory only. A file refused for another reason counts as fitting: its own
// generation then says why.
int TitulosQueCabemNaRemessa(TFxBoleto& Boleto, const TCamposRegistro& Remessa,
                             platform::db::MemoryTable& Titulos);

// The remittance titles' table of the selection, with the columns of TBBOLETO_REMESSA_TITULOS.
void TitulosDaSelecao(platform::db::MemoryTable& Destino,
                      const QVector<TTituloNovaRemessa>& Selecionados);

inline const QString kMsgTitulosDemaisRemessa = QStringLiteral(
    "Um arquivo de remessa deste leiaute comporta até %1 títulos e foram selecionados %2. "
    "Registre os títulos em mais de uma remessa.");

// Appends the slips of a generated remittance: the title the file registered (nosso número,
// wallet, document date and species of the remittance, accepted), with the interest, fine,
// message, instructions and place of payment of today's configuration (Config); the payer's
// document masked; toRemessaBaixar.
void AdicionarBoletosRemessa(TFxBoleto& Boleto, const TCamposRegistro& Remessa,
                             const TCamposRegistro& Config, platform::db::MemoryTable& Titulos);

}  // namespace banking
