#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include "dfe/base/core/ssl_types.h"

// Free functions shared by every fiscal document family: the 44-character access key, the
// document's numeric code, the field validators of the XML writers and small XML text helpers.
// They sit in their own namespace because several validators share names with the utility
// layer's text-answering ones.
namespace dfe::util {

// ---- access key ----

// Builds the key: cUF(2) YYMM CNPJ/CPF(14) model(2) series(3) number(9) tpEmis(1) and the code
// (8 digits, or the extra digit and 7 digits), plus the check digit. A code of -1 or 0 is drawn
// with GerarCodigoDFe; a code below -1 counts as 0. Letters of an alphanumeric CNPJ are kept.
QString GerarChaveAcesso(int codigoUF, const QString& cnpjCpf, int serie, int digitoExtra,
                         int modelo, int codigo, int tipoEmissao, int numero, const QDate& emissao);
// Check digit of the first 43 characters (each counts as its upper-case code minus 48);
// false when the text has not 43 characters or holds a character no key may hold.
bool CalcularDigitoChaveAcesso(const QString& chave43, int& digito);
// 44 characters (positions 7-20 digits or A-Z, the others digits), right check digit, valid
// state code, valid YYMM and a valid issuer CPF or CNPJ.
bool ValidarChaveAcesso(const QString& chaveOuId);

// A random code below 10^digitos - 1 from OpenSSL's RAND_bytes that ValidarCodigoDFe accepts.
int GerarCodigoDFe(int numeroDocumento, int digitos = 8);
// False for the document number itself and for the 20 forbidden codes of 7 or 8 digits.
bool ValidarCodigoDFe(int codigo, int numeroDocumento, int digitos = 8);

QString FormatarChaveAcesso(const QString& chaveOuId);
QString FormatarNumeroDocumentoFiscal(const QString& numero);
QString ExtrairChaveDoId(const QString& id);
QString ExtrairModeloChaveAcesso(const QString& chaveOuId);
int ExtrairUFChaveAcesso(const QString& chaveOuId);
int ExtrairSerieChaveAcesso(const QString& chaveOuId);
int ExtrairCodigoChaveAcesso(const QString& chaveOuId);
int ExtrairTipoEmissaoChaveAcesso(const QString& chaveOuId);
int ExtrairDigitoChaveAcesso(const QString& chaveOuId);
QString ExtrairCNPJCPFChaveAcesso(const QString& chaveOuId);

// ---- validators (never raise) ----

// `anoAtual` (two digits) defaults to the current year.
bool ValidarNumeroRE(const QString& numero, int anoAtual = -1);
bool ValidarNumeroDrawback(const QString& numero, int anoAtual = -1);
bool ValidarNRECOPI(const QString& numero);
bool ValidarNVE(const QString& nve);
bool ValidarAAMM(const QString& aamm);
bool ValidarCodigoUF(int codigo);
bool ValidarUF(const QString& uf);
bool ValidarCNPJ(const QString& cnpj);
bool ValidarCPF(const QString& cpf);
bool ValidarCNPJouCPF(const QString& documento);
bool ValidarIE(const QString& ie, const QString& uf);
bool ValidarGTIN(const QString& gtin);
bool ValidarPrefixoGTIN(const QString& gtin);
bool ValidarModeloRefNF(const QString& modelo, double versaoLayout);
bool ValidarCodigoMunicipio(int codigo);
// 0 for a code of the Bacen country table (cPais), 1 for a code not in it.
int ValidarCodigoPais(int codigo);
// True for a subitem of the LC 116/2003 service list written without its dot (1401 is 14.01).
bool ValidarItemListaServicos(int codigo);
bool ValidarISUF(const QString& isuf);

// ---- XML text helpers ----

bool XmlEstaAssinado(const QString& xml);
// The empty Signature element (XML-DSig 1.0, enveloped) that the signer fills.
// The digest picks the signature and digest methods (SHA-256/512 of RFC 4051, else SHA-1).
QString GerarSignatureElement(const QString& uri, bool comX509Data, const QString& idSignature,
                              TSSLC14NMode c14n, const QString& idSignatureValue, TSSLDgst digest);
// Value of the attribute after the first "<element"; raises EFxDFeException for a missing quote.
QString ExtrairURI(const QString& xml, const QString& elemento = QString(),
                   const QString& atributo = QStringLiteral("Id"));
QString ExtrairGrupoComNamespace(const QString& xml, const QString& elemento, const QString& ns);
// Base64 of SHA-1(CSRT + key).
QString CalcularHashCSRT(const QString& csrt, const QString& chave);
QString FormatarNumeroEndereco(bool completar, const QString& numero);

// ---- date-times ----

// A clock time of a state as the layouts of 3.00 and later write it: "2026-03-02T12:00:00-03:00",
// the offset of the state code (90 and 91 count as "DF") by the process-wide time-zone settings.
QString DataHoraComOffset(const QDateTime& horaLocal, int codigoUF);

// ---- municipalities ----

// Nothing happens unless the first two digits are a state code. With levantarErro, a lookup
// failure raises EFxDFeException.
void ObterUFMunicipioPorCodigoIBGE(int codigo, QString& uf, const QString& pasta, QString& nome,
                                   bool levantarErro = false);
int ObterCodigoMunicipioPorNome(const QString& nome, const QString& uf,
                                const QString& pasta = QString());
QString CalcularDigitoCodigoMunicipio(const QString& codigo);

}  // namespace dfe::util
