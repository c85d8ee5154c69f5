#pragma once

#include <functional>

#include "platform/base/currency.h"
#include "platform/base/erro.h"
#include "platform/db/memory_table.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

namespace platform::db {
class WriteTransaction;
}

namespace finance {

// The draft of one card receivable (a row of TBCARTAOCONTROLE) as its editor fills it.
struct TRascunhoControleCartao {
    qint64 Codigo = 0;  // 0: a new entry
    int Cartao = 0;     // 0: none
    int Cliente = 0;    // 0: none
    int Parcela = 1;
    int Parcelas = 1;
    int Ecf = 0;
    int Cupom = 0;
    QString NSU;
    QString Autorizacao;
    QDate Transacao;  // invalid: none
    QTime Hora;
    QDate Vencimento;  // invalid: none
    bool HoraInformada = false;
    platform::base::Currency Valor;
};

TRascunhoControleCartao NovoRascunhoControleCartao();

// Test hook: runs right before the commit of each card writer (the entry, the liquidation and
// cancellation, the network link), to cut the link in tests; none by default.
void DefinirAntesDeConfirmarCartao(std::function<void()> Passo);
void AntesDeConfirmarCartao();

// The save of an entry whose commit went out and never came back.
class EGravacaoControleCartaoIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

inline const QString kMsgControleCartaoNaoAberto =
    QString::fromUtf8("O lançamento de cartão não está aberto para edição.");
inline const QString kMsgControleCartaoIndeterminado = QString::fromUtf8(
    "Não foi possível confirmar a gravação. Confira o lançamento antes de reenviar.");

// The captions of the required fields left empty, in the order "NSU", "Autorização", "Data
// da transação", "Hora da transação", "Vencimento".
QStringList CamposObrigatoriosControleCartao(const TRascunhoControleCartao& Rascunho);

// Writes an entry: a new one open ("A") with the key the database gives, or the changes of an
// entry still open (DbError "O lançamento de cartão não está aberto para edição." when it was
// liquidated, cancelled or removed meanwhile), in its own transaction; a lost commit raises
// EGravacaoControleCartaoIndeterminada.
class IPersistenciaControleCartao {
public:
    virtual ~IPersistenciaControleCartao() = default;
    virtual qint64 Gravar(const TRascunhoControleCartao& Rascunho) = 0;
};

class TFichaControleCartaoFireDAC : public IPersistenciaControleCartao {
public:
    explicit TFichaControleCartaoFireDAC(const QString& Definicao = {});
    qint64 Gravar(const TRascunhoControleCartao& Rascunho) override;

protected:
    virtual void Confirmar(platform::db::WriteTransaction& Transacao);

private:
    QString FDefinicao;
};

// EArgumentException "Confira os campos obrigatórios.\r\n" and the captions one per line, or
// the save.
qint64 GravarControleCartao(IPersistenciaControleCartao& Persistencia,
                            const TRascunhoControleCartao& Rascunho);

// The entry's row (every column); DbError "Lançamento de cartão não localizado." for a code
// other than 0 without a row; code 0 leaves the columns without rows.
void CarregarLancamentoCartao(platform::db::MemoryTable& Destino, qint64 Codigo);
// The cards with their financial company (CRT_IDCARTAO, CRT_DESCRICAO, FINANCEIRA) by name.
void CarregarCartoesControle(platform::db::MemoryTable& Destino);

// A customer typed as a code or a CPF/CNPJ: a code match wins over a document, the lowest code
// among documents; a blank text is found as no customer (code 0).
struct TClienteCartao {
    bool Encontrado = false;
    int Codigo = 0;
    QString Nome;
};
TClienteCartao LocalizarClienteCartao(const QString& Texto);

// Deletes an open entry (committed at once); false when no open entry has the code.
bool ExcluirLancamentoCartao(qint64 Codigo, const QString& Definicao = {});

}  // namespace finance
