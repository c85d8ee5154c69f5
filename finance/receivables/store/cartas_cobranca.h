#pragma once

#include "platform/base/erro.h"
#include "platform/db/memory_table.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

namespace platform::db {
class WriteTransaction;
}

namespace finance {

// A letter whose commit went out and never came back: it may be stored.
class EGravacaoCartaIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

// Writes one collection letter (active, an empty remark) in its own transaction and answers
// its code. A row count other than one is refused; a lost commit raises
// EGravacaoCartaIndeterminada.
class TGravacaoCartaFireDAC {
public:
    explicit TGravacaoCartaFireDAC(const QString& Definicao = {});
    virtual ~TGravacaoCartaFireDAC() = default;
    qint64 Inserir(int Cliente, int Usuario, const QByteArray& Pdf, const QDateTime& Emissao,
                   int Modelo);

protected:
    virtual void Confirmar(platform::db::WriteTransaction& Transacao);

private:
    QString FDefinicao;
};

// The checks of a generation (EArgumentException with the system's text), then the insert.
qint64 GravarCartaCobranca(TGravacaoCartaFireDAC& Gravacao, int Cliente, int Usuario,
                           const QByteArray& Pdf, const QDateTime& Emissao, int Modelo);

// The letters issued: every customer for Cliente 0; Situacao −1 all, 0 active, 1 cancelled;
// the period (both dates, or none) covers the whole end day. In letter-code order.
void ConsultarCartasCobranca(platform::db::MemoryTable& Destino, int Cliente, int Situacao,
                             const QDate& Inicio, const QDate& Fim);
// The stored PDF of a letter; DbError "O PDF da carta selecionada não está disponível.".
QByteArray ExtrairPDFCarta(qint64 Carta, const QString& Definicao = {});

// The company lines of a letter (empty when the company row is missing), with the postal code
// and the phone as shown.
struct TEmpresaCarta {
    QString RazaoSocial, Endereco, Numero, Complemento, Bairro, Cidade, UF, CEP, Fone;
    QString CEPFormatado, FoneFormatado;
};
TEmpresaCarta ConsultarEmpresaCarta(const QString& Definicao = {});
// The customers with at least one open title, by name (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, the
// document, address, district, city, state, postal code and observation).
void CarregarClientesCarta(platform::db::MemoryTable& Destino);
// The customer's overdue titles for a letter: the open titles ("TIT") of the customer's open
// receivables due before today, with calc_VlrJuros, calc_VlrDescontos, calc_VlrTotal (the
// principal alone when ComJuros is false) and calcDIAS (whole days past due), by due date.
void CarregarVencidosCarta(platform::db::MemoryTable& Destino, int Cliente, bool ComJuros,
                           const QString& Definicao = {});
// The customer's letters (CARTA_TIPO, DT_CADASTRO, USU_APELIDO, ID_COBRANCA, SITUACAO).
void CarregarHistoricoCartas(platform::db::MemoryTable& Destino, int Cliente);
// Cancels an active letter in its own transaction; DbError when it is no longer active, and
// a lost commit says to check the list before repeating.
void CancelarCartaCobranca(int Usuario, qint64 Carta, const QString& Definicao = {});

}  // namespace finance
