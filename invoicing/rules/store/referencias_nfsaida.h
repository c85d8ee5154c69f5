#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <vector>

namespace platform::db {
class Connection;
}

// The database side of the referenced documents of an outgoing note: whether a key is an
// authorised NF-e or NFC-e issued by the system, the print type of a referenced NF-e, the
// coupon of an ECF and COO, and the search behind the editor's referenced-note screen.
// Database errors pass on.
namespace invoicing {

// True for an NFC-e key (model 65) when NFCeAutorizadaNoSistema holds; for an NF-e key
// (model 55; positions 7-20 may hold letters) when the company emitted it.
bool ChaveAutorizadaNoSistema(platform::db::Connection& conexao, const QString& chave);
// The coupon of that key (model 65) must be the only one, uncancelled, with a protocol and
// authorised: status 100 or 150, or status 0 with its stored XML compatible (issued by the
// company); a stored XML that is not compatible refuses it whatever the status.
bool NFCeAutorizadaNoSistema(platform::db::Connection& conexao, const QString& chave);
// The print type (tpImp) of the signed XML stored with the company's NF-e of that key; 0 for
// another model, no note, no XML or a value that is not a number.
int TipoImpressaoReferenciada(platform::db::Connection& conexao, const QString& chave);
// EMP_CNPJCPF of the company row.
QString CNPJEmpresa(platform::db::Connection& conexao);
// The trimmed key of the coupon of that ECF and COO (empty when none); two coupons raise
// framework::EInvalidOpException "A referência do cupom identifica mais de um documento.
// Confira ECF e COO.".
QString ChaveCupomPorECFCOO(platform::db::Connection& conexao, int ecf, int coo);

struct TFiltroNotaReferenciada {
    int Numero = 0;
    QString Chave, TipoEmissao, Modelo;
    bool ParaDevolucao = false;
    QString NomeCliente, DocumentoCliente;
    QDateTime Inicio, Fim;
};

struct TNotaReferenciada {
    QString Tipo;
    int Numero = 0;
    QVariant Serie;  // text or null
    QDateTime Emissao;
    QVariant ValorProdutos, ValorNota;
    QString Chave, CNPJ, RazaoSocial, Modelo, UnidadeFederativa;
};

class IConsultaNotaReferenciada {
public:
    virtual ~IConsultaNotaReferenciada() = default;
    virtual std::vector<TNotaReferenciada> Buscar(const TFiltroNotaReferenciada& filtro) = 0;
};

// The referenced-note search on its own connection of the named definition. For a return the
// company's NF-e and its authorised, uncancelled NFC-e coupons, else the documents of the
// filter's kind and model; a key ignores the period, whose end day counts whole; newest first.
class TConsultaNotaReferenciadaFireDAC : public IConsultaNotaReferenciada {
public:
    explicit TConsultaNotaReferenciadaFireDAC(const QString& definicaoConexao);
    std::vector<TNotaReferenciada> Buscar(const TFiltroNotaReferenciada& filtro) override;

private:
    QString FDefinicaoConexao;
};

}  // namespace invoicing
