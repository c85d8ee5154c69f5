#pragma once

#include "platform/base/currency.h"
#include "platform/base/erro.h"
#include "platform/db/memory_table.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace platform::db {
class WriteTransaction;
}

namespace finance {

// The draft of one received cheque (a row of TBCHEQUERECEB) as its editor fills it.
struct TRascunhoChequeRecebido {
    qint64 Codigo = 0;  // 0: a new cheque
    int Cliente = 0;
    int Natureza = 0;
    int Banco = 0;
    QString Agencia;
    QString Conta;
    QString Numero;
    QString CMC7;
    QString Historico;
    QString Observacao;
    QDate Emissao;             // invalid: none
    QDate Vencimento;          // the good-for date; invalid: none
    QDate VencimentoDesconto;  // invalid: none
    platform::base::Currency Valor;
    platform::base::Currency Juros;     // the interest rule's value
    platform::base::Currency Desconto;  // the discount rule's value
    QString TipoJuros;
    QString TaxaJuros;
    QString TipoDesconto;
};

// The save of a cheque whose commit went out and never came back.
class EGravacaoChequeIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

inline const QString kMsgChequeNaoAberto =
    QString::fromUtf8("O cheque recebido não está aberto para edição.");
inline const QString kMsgChequeJaCadastrado = QString::fromUtf8("Cheque já cadastrado.");
inline const QString kMsgChequeIndeterminado = QString::fromUtf8(
    "Não foi possível confirmar a gravação. Confira a lista de cheques antes de reenviar.");
inline const QString kMsgChequeNaoLocalizado = QString::fromUtf8("Cheque recebido não localizado.");
inline const QString kMsgVencimentoChequeAntesEmissao =
    QString::fromUtf8("Data de vencimento não pode ser menor que a data de emissão.");
inline const QString kMsgDescontoChequeForaPeriodo = QString::fromUtf8(
    "O vencimento do desconto deve estar entre a emissão e o vencimento do cheque.");

// The captions of the required fields left empty, in the order "Cliente", "Natureza",
// "Banco", "Agência", "Conta", "Número do cheque", "Data de emissão", "Data de vencimento",
// "Tipo de juros", "Taxa de juros", "Tipo de desconto".
QStringList CamposObrigatoriosCheque(const TRascunhoChequeRecebido& Rascunho);

// Writes a cheque: a new one open ("A", origin "MANUAL") with the key the database gives, or
// the changes of a cheque still open, in its own transaction. The issuer's name and document
// and the origin stay as stored. DbError "Cheque já cadastrado." for a bank, branch, account
// and number already registered; "O cheque recebido não está aberto para edição." when the
// cheque was settled or removed meanwhile; a lost commit raises EGravacaoChequeIndeterminada.
class IPersistenciaChequeRecebido {
public:
    virtual ~IPersistenciaChequeRecebido() = default;
    virtual qint64 Gravar(const TRascunhoChequeRecebido& Rascunho) = 0;
};

class TFichaChequeRecebidoFireDAC : public IPersistenciaChequeRecebido {
public:
    explicit TFichaChequeRecebidoFireDAC(const QString& Definicao = {});
    qint64 Gravar(const TRascunhoChequeRecebido& Rascunho) override;

protected:
    virtual void Confirmar(platform::db::WriteTransaction& Transacao);

private:
    QString FDefinicao;
};

// The checks of a save (EArgumentException with the texts of the required fields, the
// good-for date before the issue, the discount's last day outside them), then the save.
qint64 GravarChequeRecebido(IPersistenciaChequeRecebido& Persistencia,
                            const TRascunhoChequeRecebido& Rascunho);

// The calculated money of a cheque row: calc_VlrJuros (late interest from the good-for date to
// the settlement, else today), calc_VlrDescontos (the punctuality discount, shown also after
// its last day) and calc_VlrTotal (face value + interest - discount).
struct TCamposCalculadosCheque {
    platform::base::Currency Juros;
    platform::base::Currency Descontos;
    platform::base::Currency Total;
};
TCamposCalculadosCheque CalcularCamposCheque(const platform::db::MemoryTable& Tabela, int Posicao);
// Adds the three calculated columns (when missing) and fills them on every row.
void CalcularCamposCheque(platform::db::MemoryTable& Tabela);

// The cheque's row (every column, all optional, plus the calculated ones); DbError "Cheque
// recebido não localizado." for a code other than 0 without a row; code 0 leaves the columns
// without rows.
void CarregarChequeRecebido(platform::db::MemoryTable& Destino, qint64 Codigo);
// The credit natures (NTL_IDNATLANCAMENTO, NTL_DESCRICAO) and the banks (BAN_IDBANCO,
// BAN_APELIDO), by name.
void CarregarNaturezasBancos(platform::db::MemoryTable& Naturezas,
                             platform::db::MemoryTable& Bancos);

// Deletes an open cheque (committed at once); false when no open cheque has the code.
bool ExcluirChequeRecebido(const QString& Definicao, qint64 Codigo);

}  // namespace finance
