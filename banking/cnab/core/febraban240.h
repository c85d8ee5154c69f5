#pragma once

#include <vector>

#include <QDateTime>
#include <QString>
#include <initializer_list>

#include "banking/cnab/core/registro_cnab.h"
#include "platform/base/currency.h"
#include "platform/base/date_time.h"

// The FEBRABAN CNAB 240 collection records (file and batch headers, segments P, Q and R, batch
// and file trailers) as one table each, written with the values a bank gives. A bank that
// departs from FEBRABAN in some fields passes its own fields for them: each replaces the
// FEBRABAN fields it covers, so a bank's table holds only what differs. Every record is still
// checked to cover its 240 positions without a gap or an overlap.
namespace banking::febraban240 {

using Campos = std::initializer_list<CampoCnab>;

// The FEBRABAN table `base` with the fields of `doBanco` in place of those they cover; both in
// position order.
QString Montar(const RegistroCnab& registro, Campos base, Campos doBanco);

// The beneficiary as headers and segment P carry it (agency, account and digits as digits or
// the one-position digit; the document as stored, its digits and capitals are written).
struct Empresa {
    int banco = 0;
    QString tipoInscricao;  // "1" CPF, "2" CNPJ
    QString documento;
    QString convenio;  // header 33-52, batch header 34-53
    QString agencia;
    QString agenciaDigito;
    QString conta;
    QString contaDigito;
    QString digitoAgenciaConta;
    QString nome;
};

// File header: the bank's name, the time of the file, its number and layout version.
struct Arquivo {
    QString nomeBanco;
    QDateTime geracao;
    int numeroRemessa = 0;
    int versao = 0;
};
QString HeaderArquivo(const RegistroCnab& registro, const Empresa& e, const Arquivo& a,
                      Campos doBanco = {});

// Batch header of collection ("R", service "01").
struct Lote {
    int versao = 0;
    int numeroRemessa = 0;
    QDateTime gravacao;
};
QString HeaderLote(const RegistroCnab& registro, const Empresa& e, const Lote& l,
                   Campos doBanco = {});

// Positions 1-17 of a detail segment.
struct Segmento {
    int banco = 0;
    int sequencial = 0;
    const char* segmento = "P";
    QString movimento;  // two positions
};

// Segment P: the title. Codes are given as the bank writes them.
struct TituloP {
    QString nossoNumero;  // 38-57, text
    QString carteira;     // 58
    QString cadastramento = QStringLiteral("1");
    QString tipoDocumento = QStringLiteral("1");
    QString emissao;       // 61
    QString distribuicao;  // 62
    QString numeroDocumento;
    platform::base::TDateTime vencimento = 0;
    platform::base::Currency valor;
    QString especie;  // 107-108
    bool aceite = false;
    platform::base::TDateTime dataEmissao = 0;
    QString codigoJuros;  // 118, digits
    platform::base::TDateTime dataJuros = 0;
    double juros = 0;  // 127-141, × 100
    QString codigoDesconto;
    platform::base::TDateTime dataDesconto = 0;
    platform::base::Currency valorDesconto;
    platform::base::Currency valorIOF;
    platform::base::Currency valorAbatimento;
    QString usoEmpresa;  // 196-220
    QString codigoProtesto;
    int diasProtesto = 0;
    QString codigoBaixa;
    int diasBaixa = 0;
};
QString SegmentoP(const RegistroCnab& registro, const Empresa& e, const Segmento& s,
                  const TituloP& t, Campos doBanco = {});

// Segment Q: the payer and the guarantor.
struct Pagador {
    QString tipoInscricao;  // "1" CPF, "2" CNPJ
    QString documento;
    QString nome;
    QString endereco;
    QString bairro;
    QString cep;  // its digits are written
    QString cidade;
    QString uf;
    QString tipoInscricaoAvalista = QStringLiteral("0");
    QString documentoAvalista;
    QString nomeAvalista;
};
QString SegmentoQ(const RegistroCnab& registro, const Segmento& s, const Pagador& p,
                  Campos doBanco = {});

// Segment R: second and third discounts, fine and messages 3 and 4.
struct TituloR {
    QString codigoDesconto2 = QStringLiteral("0");
    platform::base::TDateTime dataDesconto2 = 0;
    platform::base::Currency valorDesconto2;
    QString codigoDesconto3 = QStringLiteral("0");
    platform::base::TDateTime dataDesconto3 = 0;
    platform::base::Currency valorDesconto3;
    QString codigoMulta = QStringLiteral("0");
    platform::base::TDateTime dataMulta = 0;
    double multa = 0;  // 75-89, × 100
    QString mensagem3;
    QString mensagem4;
};
QString SegmentoR(const RegistroCnab& registro, const Segmento& s, const TituloR& t,
                  Campos doBanco = {});

// Batch trailer: records of the batch and the titles and totals of simple, bound, pledged and
// discounted collection.
struct Totais {
    int quantidade[4] = {0, 0, 0, 0};
    platform::base::Currency valor[4];
};
QString TrailerLote(const RegistroCnab& registro, int banco, int registrosLote, const Totais& t,
                    Campos doBanco = {});

// File trailer of a file of one batch: the file's records.
QString TrailerArquivo(const RegistroCnab& registro, int banco, int registros, Campos doBanco = {});

// Segment S of print type "3": five message lines of 40 characters taken from `texto`.
QString SegmentoS(const RegistroCnab& registro, const Segmento& s, const QString& texto);

// The fields every file header opens with (1-17): bank, batch "0000", record type "0" and
// blanks.
std::vector<CampoCnab> InicioHeaderArquivo(int banco);
// The fields every batch header opens with (1-17): bank, batch "0001", record type "1",
// operation "R", service "01", blanks, the batch layout's version and a blank.
std::vector<CampoCnab> InicioHeaderLote(int banco, int versao);

// The batch trailer and the file trailer of a file of one batch, joined by CRLF: `titulos`
// titles worth `valor`, all in simple collection; the batch holds `registrosLote` records, the
// file `registrosArquivo`, with the bank's fields over each.
QString TrailersCobrancaSimples(const RegistroCnab& lote, const RegistroCnab& arquivo, int banco,
                                int registrosLote, int registrosArquivo, int titulos,
                                platform::base::Currency valor, Campos doBancoLote = {},
                                Campos doBancoArquivo = {});

}  // namespace banking::febraban240
