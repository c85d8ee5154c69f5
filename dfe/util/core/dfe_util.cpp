/*
 * Builds, checks and takes apart the 44-character access key of fiscal documents; it also
 * validates single fields, edits XML as plain text and looks up municipalities. The functions keep
 * no state of their own beyond constants and tables loaded on first use. GerarChaveAcesso lays the
 * fields at fixed offsets and the Extrair functions read those offsets back, so both sides must
 * change together. Key readers first pass their text through ExtrairChaveDoId and so take a bare
 * key or a prefixed Id. Validators answer bad input with a value, while drawing a code, reading an
 * attribute and, on request, a municipality lookup can raise EFxDFeException.
 */
#include "dfe/util/core/dfe_util.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <array>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/base/core/validador_documento.h"
#include "dfe/xml/core/conteudo_campo.h"
#include "platform/fxutil/cpf_cnpj.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/fxutil/gtin.h"
#include "platform/fxutil/ibge_municipios.h"
#include "platform/fxutil/ibge_uf.h"
#include "platform/fxutil/inscricao_estadual.h"
#include "platform/fxutil/suframa.h"

namespace dfe::util {

namespace {

using dfe::campo::SoDigitos;

QString SomenteDigitos(const QString& s) {
    QString out;
    for (const QChar c : s)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += c;
    return out;
}

// Left-padded with zeros to the width, or cut to its first characters.
QString Campo(const QString& valor, int largura) {
    // The result has exactly the asked width, which keeps the key's offsets fixed. A value that is
    // too long loses its last characters: 1234 in a width of 3 gives "123".
    return valor.size() > largura ? valor.left(largura) : valor.rightJustified(largura, u'0');
}

QString Campo(qint64 valor, int largura) {
    return Campo(QString::number(valor < 0 ? 0 : valor), largura);
}

// Text that is not a number, overflows or is refused by SoDigitos gives 0, so a caller cannot tell
// a failed read from a real zero. The digit test is needed because toInt alone would take signs
// and surrounding spaces.
int ParaInt(const QString& s) {
    bool ok = false;
    const int v = s.toInt(&ok);
    return ok && SoDigitos(s) ? v : 0;
}

// The IBGE state codes the layouts accept (90 and 91 are the national environments).
constexpr std::array<int, 29> kCodigosUF = {12, 27, 16, 13, 29, 23, 53, 32, 52, 21,
                                            51, 50, 31, 15, 25, 41, 26, 22, 33, 24,
                                            43, 11, 14, 42, 35, 28, 17, 90, 91};

// Municipalities created after the check-digit rule; they have no valid digit.
constexpr std::array<int, 9> kMunicipiosSemDigito = {2201919, 2202251, 2201988, 2611533, 3117836,
                                                     3152131, 4305871, 5203939, 5203962};

// Needs at least six digits, since it indexes them unchecked. A product above 9 counts as the sum
// of its two digits. For 355030 the terms are 3, 1 (from 10), 5, 0, 3 and 0; the sum 12 leaves 2,
// so the digit is 8 and the full code 3550308.
int DigitoMunicipio(const QString& seis) {
    static constexpr int pesos[6] = {1, 2, 1, 2, 1, 2};
    int soma = 0;
    for (int i = 0; i < 6; ++i) {
        int p = (seis[i].unicode() - '0') * pesos[i];
        if (p > 9)
            p = p / 10 + p % 10;
        soma += p;
    }
    const int r = soma % 10;
    return r == 0 ? 0 : 10 - r;
}

// A negative year stands for "use today's"; tests pass a fixed year so that their result does not
// depend on the clock.
int AnoAtualDoisDigitos(int ano) {
    return ano >= 0 ? ano : QDate::currentDate().year() % 100;
}

// Check digit modulo 11 with weights growing from the right, from 2 up to pesoMax
// (cycling); 0 when the remainder is 0 or 1.
int Modulo11Ciclico(const QString& s, int pesoMax) {
    int soma = 0, peso = 2;
    for (qsizetype i = s.size() - 1; i >= 0; --i) {
        soma += (s[i].unicode() - '0') * peso;
        if (++peso > pesoMax)
            peso = 2;
    }
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

// Unlike Modulo11Ciclico, the weights are the positions 1, 2, 3... from the left and the remainder
// itself is the digit, with 10 written as 0.
int Modulo11Crescente(const QString& s) {
    int soma = 0;
    for (qsizetype i = 0; i < s.size(); ++i)
        soma += (s[i].unicode() - '0') * static_cast<int>(i + 1);
    const int r = soma % 11;
    return r == 10 ? 0 : r;
}

// Letters pass only at indexes 6 to 19, the CNPJ field, and only in upper case. The check digit
// cannot catch a lower-case letter, because CalcularDigitoChaveAcesso counts it as its upper-case
// form.
bool ChaveCaracteresValidos(const QString& chave) {
    for (qsizetype i = 0; i < chave.size(); ++i) {
        const QChar c = chave[i];
        const bool digito = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool letra = c >= QLatin1Char('A') && c <= QLatin1Char('Z');
        if (!(digito || (letra && i >= 6 && i <= 19)))
            return false;
    }
    return true;
}

}  // namespace

// ---- access key ----

bool CalcularDigitoChaveAcesso(const QString& chave43, int& digito) {
    // The weights 2 to 9, cycling from the right end of the key and written out left to right, one
    // for each of the 43 positions.
    static const QString pesos = QStringLiteral("4329876543298765432987654329876543298765432");
    digito = 0;
    if (chave43.size() != 43)
        return false;
    int soma = 0;
    for (int i = 0; i < 43; ++i) {
        // Digits count 0 to 9 and letters 17 ('A') to 42 ('Z'), so a numeric key gives the same
        // sum as under a digits-only rule.
        const int valor = chave43[i].toUpper().unicode() - 48;
        if (valor < 0 || valor > 'Z' - 48)
            return false;
        soma += valor * (pesos[i].unicode() - '0');
    }
    const int r = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit in one character, so both become
    // 0.
    digito = r < 2 ? 0 : 11 - r;
    return true;
}

QString GerarChaveAcesso(int codigoUF, const QString& cnpjCpf, int serie, int digitoExtra,
                         int modelo, int codigo, int tipoEmissao, int numero,
                         const QDate& emissao) {
    if (codigo == -1 || codigo == 0)
        codigo = GerarCodigoDFe(numero, 8);
    // Zero-based offsets that the Extrair functions rely on: state 0, year and month 2, issuer 6,
    // model 20, series 22, number 25, emission type 34, code 35, check digit 43. An 11-digit CPF
    // is padded with three zeros to fill the issuer field, so it starts at 9.
    QString chave = Campo(codigoUF, 2) + emissao.toString(QStringLiteral("yyMM")) +
                    Campo(SomenteAlfanumericos(cnpjCpf), 14) + Campo(modelo, 2) + Campo(serie, 3) +
                    Campo(numero, 9) + Campo(tipoEmissao, 1);
    // Both branches add eight characters, keeping the text at the 43 that the check digit needs. A
    // negative extra digit means there is none; an extra digit 5 with code 1234567 gives
    // "51234567".
    if (digitoExtra < 0)
        chave += Campo(codigo, 8);
    else
        chave += Campo(digitoExtra, 1) + Campo(QString::number(codigo < 0 ? 0 : codigo), 7);
    int digito = 0;
    CalcularDigitoChaveAcesso(chave, digito);
    return chave + QString::number(digito);
}

bool ValidarChaveAcesso(const QString& chaveOuId) {
    const QString chave = ExtrairChaveDoId(chaveOuId);
    // The length and character checks come first because the later steps cut the key by position
    // and read its digits.
    if (chave.size() != 44 || !ChaveCaracteresValidos(chave))
        return false;
    int digito = 0;
    if (!CalcularDigitoChaveAcesso(chave.left(43), digito) ||
        chave.right(1) != QString::number(digito))
        return false;
    if (!ValidarCodigoUF(ParaInt(chave.left(2))) || !ValidarAAMM(chave.mid(2, 4)))
        return false;
    const QString doc = ExtrairCNPJCPFChaveAcesso(chave);
    // The length tells which document was picked: ExtrairCNPJCPFChaveAcesso returns 11 characters
    // for a CPF issuer and 14 otherwise.
    return doc.size() == 11 ? ValidarCPF(doc) : ValidarCNPJ(doc);
}

bool ValidarCodigoDFe(int codigo, int numeroDocumento, int digitos) {
    if (codigo == numeroDocumento)
        return false;
    // The forbidden patterns are defined for widths 7 and 8 only; at another width the one refusal
    // is the document number itself.
    if (digitos != 7 && digitos != 8)
        return true;
    // Padding comes before the pattern tests, so leading zeros count: 1234567 at width 8 is
    // "01234567", a forbidden run. A negative code becomes all zeros and is refused as a repeated
    // digit.
    const QString texto = Campo(codigo, digitos);
    if (texto.count(texto[0]) == texto.size())
        return false;
    // Two rounds of the digits let a run wrap past 9: the start at index 8 gives "90123456". Ten
    // starts and ten repeated digits make the 20 forbidden codes.
    static const QString sequencia = QStringLiteral("12345678901234567890");
    for (int i = 0; i < 10; ++i)
        if (sequencia.mid(i, digitos) == texto)
            return false;
    return true;
}

int GerarCodigoDFe(int numeroDocumento, int digitos) {
    // Nine digits is the limit because ten to the tenth power overflows the 32-bit limite.
    if (digitos < 1 || digitos > 9)
        throw EFxDFeException(QStringLiteral("Quantidade de dígitos inválida: %1").arg(digitos));
    quint32 limite = 1;
    for (int i = 0; i < digitos; ++i)
        limite *= 10;
    limite -= 1;  // below the number made of that many nines
    // Rejection sampling keeps the draw uniform.
    const quint32 teto = 0xFFFFFFFFu - (0xFFFFFFFFu % limite);
    for (;;) {
        quint32 r = 0;
        // A failed draw raises instead of going on with r still 0, which would yield a predictable
        // code.
        if (RAND_bytes(reinterpret_cast<unsigned char*>(&r), sizeof r) != 1)
            throw EFxDFeException(QStringLiteral("Falha ao gerar número aleatório"));
        if (r >= teto)
            continue;
        const int codigo = static_cast<int>(r % limite);
        // A refused code leads to a new draw, not to an adjustment. At 8 digits at most 21 values
        // are refused, so repeats are rare.
        if (ValidarCodigoDFe(codigo, numeroDocumento, digitos))
            return codigo;
    }
}

// The key starts at the first two adjacent digits and runs to the end of the text. A lone digit in
// a prefix is skipped ("ID1a23" gives "23"), and a bare key comes back unchanged because it opens
// with the two-digit state code. Without such a pair the result is empty, which the readers below
// turn into an empty text or 0.
QString ExtrairChaveDoId(const QString& id) {
    for (qsizetype i = 0; i + 1 < id.size(); ++i)
        if (id[i].isDigit() && id[i + 1].isDigit())
            return id.mid(i);
    return QString();
}

QString FormatarChaveAcesso(const QString& chaveOuId) {
    const QString chave = ExtrairChaveDoId(chaveOuId);
    QString out;
    for (qsizetype i = 0; i < chave.size(); i += 4)
        out += chave.mid(i, 4) + QLatin1Char(' ');
    // Each group of four gets a space after it, so the last one must be trimmed: 44 characters
    // give 11 groups and 10 spaces.
    return out.trimmed();
}

QString FormatarNumeroDocumentoFiscal(const QString& numero) {
    const QString n = Campo(numero.trimmed(), 9);
    return n.left(3) + QLatin1Char('.') + n.mid(3, 3) + QLatin1Char('.') + n.mid(6, 3);
}

QString ExtrairModeloChaveAcesso(const QString& chaveOuId) {
    return ExtrairChaveDoId(chaveOuId).mid(20, 2);
}

int ExtrairUFChaveAcesso(const QString& chaveOuId) {
    return ParaInt(ExtrairChaveDoId(chaveOuId).left(2));
}

int ExtrairSerieChaveAcesso(const QString& chaveOuId) {
    const QString chave = ExtrairChaveDoId(chaveOuId);
    // Model 59 has a nine-character series at offset 22, where the other models have three.
    return ParaInt(chave.mid(20, 2) == QLatin1String("59") ? chave.mid(22, 9) : chave.mid(22, 3));
}

int ExtrairCodigoChaveAcesso(const QString& chaveOuId) {
    const QString chave = ExtrairChaveDoId(chaveOuId);
    const QString modelo = chave.mid(20, 2);
    if (modelo == QLatin1String("59"))
        return ParaInt(chave.mid(37, 6));
    // For these models the character at 35 is left out and only the seven after it count, matching
    // the extra-digit form that GerarChaveAcesso writes. The fallback below reads all eight.
    if (modelo == QLatin1String("62") || modelo == QLatin1String("66") ||
        modelo == QLatin1String("77") || modelo == QLatin1String("99"))
        return ParaInt(chave.mid(36, 7));
    return ParaInt(chave.mid(35, 8));
}

int ExtrairTipoEmissaoChaveAcesso(const QString& chaveOuId) {
    const QString chave = ExtrairChaveDoId(chaveOuId);
    // In model 59 offset 34 does not hold an emission type, so 0 is answered without reading it.
    if (chave.mid(20, 2) == QLatin1String("59"))
        return 0;
    return ParaInt(chave.mid(34, 1));
}

int ExtrairDigitoChaveAcesso(const QString& chaveOuId) {
    return ParaInt(ExtrairChaveDoId(chaveOuId).right(1));
}

QString ExtrairCNPJCPFChaveAcesso(const QString& chaveOuId) {
    const QString chave = ExtrairChaveDoId(chaveOuId);
    const int modelo = ParaInt(chave.mid(20, 2));
    const int serie = ParaInt(chave.mid(22, 3));
    const int tpEmis = ParaInt(chave.mid(34, 1));
    // Whether the issuer is a CPF follows from other fields, not from its leading zeros. In models
    // 55 and 65 the series range 910 to 969 decides, except under emission type 3, where the
    // character at 29, inside the number field, does. Model 57 looks at the emission type alone
    // and model 58 at series 920 to 969.
    bool cpf = false;
    if (modelo == 55 || modelo == 65)
        cpf = tpEmis == 3 ? chave.mid(29, 1) == QLatin1String("2") : serie >= 910 && serie <= 969;
    else if (modelo == 57)
        cpf = tpEmis == 3;
    else if (modelo == 58)
        cpf = serie >= 920 && serie <= 969;
    // A CPF is read from offset 9, past the three zeros of padding.
    return cpf ? chave.mid(9, 11) : chave.mid(6, 14);
}

// ---- validators ----

bool ValidarNumeroRE(const QString& numero, int anoAtual) {
    // An empty number and twelve zeros both pass as "not informed", before the format is looked
    // at.
    if (numero.isEmpty() || numero == QLatin1String("000000000000"))
        return true;
    if (numero.size() != 12 || !SoDigitos(numero))
        return false;
    const int ano = AnoAtualDoisDigitos(anoAtual);
    const int aa = numero.left(2).toInt();
    const int seq = numero.mid(9, 3).toInt();
    // The year may differ by one from the reference, so 25 accepts 24 to 26, and the last three
    // digits may not be 000. The digits between them are not checked.
    return aa >= ano - 1 && aa <= ano + 1 && seq >= 1 && seq <= 999;
}

bool ValidarNumeroDrawback(const QString& numero, int anoAtual) {
    if (!SoDigitos(numero))
        return false;
    QString n = numero;
    // Eleven digits carry a four-digit year; dropping its first two leaves the nine-digit form, so
    // 20250000016 is checked as 250000016.
    if (n.size() == 11)
        n = n.mid(2);
    if (n.size() != 9)
        return false;
    const int ano = AnoAtualDoisDigitos(anoAtual);
    const int aa = n.left(2).toInt();
    if (aa < ano - 2 || aa > ano + 2)
        return false;
    // Eight digits take the weights 9 down to 2 once each. For 25000001 the sum is 18 + 40 + 2 =
    // 60, the remainder 5 and the digit 6.
    return n[8].unicode() - '0' == Modulo11Ciclico(n.left(8), 9);
}

bool ValidarNRECOPI(const QString& numero) {
    if (numero.size() != 20 || !SoDigitos(numero))
        return false;
    // The second digit also covers the first. With 17 zeros and a 1 the first sum is 18, remainder
    // 7; adding 7 times 19 gives 151, remainder 8, so the number ends in 178.
    return numero[18].unicode() - '0' == Modulo11Crescente(numero.left(18)) &&
           numero[19].unicode() - '0' == Modulo11Crescente(numero.left(19));
}

bool ValidarNVE(const QString& nve) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z]{2}[0-9]{4}$"));
    return re.match(nve).hasMatch();
}

bool ValidarAAMM(const QString& aamm) {
    if (aamm.size() != 4 || !SoDigitos(aamm))
        return false;
    const int mes = aamm.mid(2).toInt();
    return mes >= 1 && mes <= 12;
}

bool ValidarCodigoUF(int codigo) {
    return std::find(kCodigosUF.begin(), kCodigosUF.end(), codigo) != kCodigosUF.end();
}

bool ValidarUF(const QString& uf) {
    static const QStringList ufs = QStringLiteral(
                                       "AC,AL,AP,AM,BA,CE,DF,ES,GO,MA,MT,MS,MG,PA,PB,PR,PE,PI,RJ,"
                                       "RN,RS,RO,RR,SC,SP,SE,TO,EX")
                                       .split(QLatin1Char(','));
    return ufs.contains(uf);
}

bool ValidarCNPJ(const QString& cnpj) {
    return platform::fxutil::CNPJValido(cnpj);
}
bool ValidarCPF(const QString& cpf) {
    return platform::fxutil::CPFValido(cpf);
}
bool ValidarCNPJouCPF(const QString& documento) {
    return ValidarCNPJ(documento) || ValidarCPF(documento);
}
bool ValidarIE(const QString& ie, const QString& uf) {
    return platform::fxutil::IEValida(ie, uf);
}
bool ValidarGTIN(const QString& gtin) {
    return platform::fxutil::ValidarGTIN(gtin);
}
bool ValidarPrefixoGTIN(const QString& gtin) {
    return platform::fxutil::ValidarPrefixoGTIN(gtin);
}

bool ValidarModeloRefNF(const QString& modelo, double versaoLayout) {
    const QString m = modelo.trimmed();
    const bool um = m == QLatin1String("1") || m == QLatin1String("01");
    const bool dois = m == QLatin1String("2") || m == QLatin1String("02");
    // Layouts before 4.00 take model 1 only; from 4.00 on model 2 passes too, each with or without
    // its leading zero.
    return versaoLayout < 4.0 ? um : (um || dois);
}

namespace {

// The codes of the first column of a shipped table (";"-separated, one header line).
QSet<QString> CodigosDaTabela(const char* recurso) {
    QSet<QString> codigos;
    QFile f(QString::fromLatin1(recurso));
    // A table that cannot be opened gives an empty set. The callers keep the set in a static, so
    // they would then refuse every code until the process ends.
    if (!f.open(QIODevice::ReadOnly))
        return codigos;
    const QList<QByteArray> linhas = f.readAll().split('\n');
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const QByteArray codigo = linhas[i].left(linhas[i].indexOf(';')).trimmed();
        if (!codigo.isEmpty())
            codigos.insert(QString::fromLatin1(codigo));
    }
    return codigos;
}

}  // namespace

int ValidarCodigoPais(int codigo) {
    static const QSet<QString> paises = CodigosDaTabela(":/dfe/paises-bacen.csv");
    if (codigo < 0 || codigo > 9999)
        return 1;
    // The table is matched as four-character text, so 132 has to become "0132" first.
    const QString c = QStringLiteral("%1").arg(codigo, 4, 10, QLatin1Char('0'));
    // A code of the table is valid. The old mod-11 check digit is not applied: the codes the
    // table gained later (0153 Aland, 0200 Curaçao, 1504 Guernsey, ...) do not follow it, and a
    // mistyped code is already refused by the lookup.
    return paises.contains(c) ? 0 : 1;
}

bool ValidarItemListaServicos(int codigo) {
    static const QSet<QString> itens = CodigosDaTabela(":/dfe/lc116-servicos.csv");
    if (codigo <= 0 || codigo > 9999)
        return false;
    // The last two digits are the subitem: 1401 splits into 14 and 01 and is looked up as "14.01".
    return itens.contains(QStringLiteral("%1.%2")
                              .arg(codigo / 100, 2, 10, QLatin1Char('0'))
                              .arg(codigo % 100, 2, 10, QLatin1Char('0')));
}

bool ValidarCodigoMunicipio(int codigo) {
    if (codigo == 9999999)
        return true;
    const QString texto = QString::number(codigo);
    // Must run before the digit check, which the listed codes fail: the rule gives 1 for 220191,
    // yet the code is 2201919. Any other seventh digit after those six is refused.
    for (const int listado : kMunicipiosSemDigito)
        if (texto.left(6) == QString::number(listado).left(6))
            return codigo == listado;
    if (texto.size() != 7 || !ValidarCodigoUF(texto.left(2).toInt()) ||
        texto.mid(2, 4) == QLatin1String("0000"))
        return false;
    return texto[6].unicode() - '0' == DigitoMunicipio(texto.left(6));
}

// Works from the first six digits, so a seventh already present is replaced. A code that fits no
// rule yields a fixed text, which callers must compare against because nothing is raised.
QString CalcularDigitoCodigoMunicipio(const QString& codigo) {
    if (codigo == QLatin1String("9999999"))
        return codigo;
    for (const int listado : kMunicipiosSemDigito) {
        const QString l = QString::number(listado);
        if (codigo.left(6) == l.left(6))
            return l;
    }
    // The length test also protects DigitoMunicipio, which reads six characters unchecked.
    if (codigo.size() > 5 && SoDigitos(codigo.left(6)) && ValidarCodigoUF(codigo.left(2).toInt()) &&
        codigo.mid(2, 4) != QLatin1String("0000"))
        return codigo.left(6) + QString::number(DigitoMunicipio(codigo.left(6)));
    return QStringLiteral("Codigo Invalido");
}

bool ValidarISUF(const QString& isuf) {
    // The SUFRAMA registration's own check digit (weights 9 down to 2 over the first eight).
    return SomenteDigitos(isuf).size() > 8 && platform::fxutil::SUFRAMAValida(isuf);
}

// ---- XML text helpers ----

bool XmlEstaAssinado(const QString& xml) {
    // A plain text search for the opening of the tag: the unfilled element from
    // GerarSignatureElement already counts as signed, while a prefixed tag such as <ds:Signature
    // does not.
    return xml.contains(QLatin1String("<signature"), Qt::CaseInsensitive);
}

QString GerarSignatureElement(const QString& uri, bool comX509Data, const QString& idSignature,
                              TSSLC14NMode c14n, const QString& idSignatureValue, TSSLDgst digest) {
    QString metodo, digestMetodo;
    switch (digest) {
        case TSSLDgst::dgstSHA256:
            metodo = QStringLiteral("http://www.w3.org/2001/04/xmldsig-more#rsa-sha256");
            digestMetodo = QStringLiteral("http://www.w3.org/2001/04/xmlenc#sha256");
            break;
        case TSSLDgst::dgstSHA512:
            metodo = QStringLiteral("http://www.w3.org/2001/04/xmldsig-more#rsa-sha512");
            digestMetodo = QStringLiteral("http://www.w3.org/2001/04/xmlenc#sha512");
            break;
        default:
            metodo = QStringLiteral("http://www.w3.org/2000/09/xmldsig#rsa-sha1");
            digestMetodo = QStringLiteral("http://www.w3.org/2000/09/xmldsig#sha1");
            break;
    }
    // The same canonicalization goes into SignedInfo and into the second transform of the
    // reference. Any mode other than the exclusive one falls back to inclusive C14N 1.0.
    const QString canon = c14n == TSSLC14NMode::cmC14N_EXCLUSIVE
                              ? QStringLiteral("http://www.w3.org/2001/10/xml-exc-c14n#")
                              : QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315");
    // idSignature and idSignatureValue are pasted straight after the tag names, so a non-empty one
    // must bring its own leading space and the whole attribute. An empty uri leaves URI="", which
    // in XML-DSig means the whole document.
    QString s = QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"") +
                idSignature + QStringLiteral("><SignedInfo><CanonicalizationMethod Algorithm=\"") +
                canon +
                QStringLiteral("\"></CanonicalizationMethod><SignatureMethod Algorithm=\"") +
                metodo + QStringLiteral("\"></SignatureMethod><Reference URI=\"") +
                (uri.isEmpty() ? QString() : QStringLiteral("#") + uri) +
                QStringLiteral(
                    "\"><Transforms><Transform Algorithm=\"http://www.w3.org/2000/09/"
                    "xmldsig#enveloped-signature\"></Transform><Transform Algorithm=\"") +
                canon + QStringLiteral("\"></Transform></Transforms><DigestMethod Algorithm=\"") +
                digestMetodo +
                QStringLiteral(
                    "\"></DigestMethod><DigestValue></DigestValue></Reference>"
                    "</SignedInfo><SignatureValue") +
                idSignatureValue + QStringLiteral("></SignatureValue>");
    if (comX509Data)
        s += QStringLiteral(
            "<KeyInfo><X509Data><X509Certificate></X509Certificate></X509Data>"
            "</KeyInfo>");
    return s + QStringLiteral("</Signature>");
}

QString ExtrairURI(const QString& xml, const QString& elemento, const QString& atributo) {
    const QString attr = atributo.isEmpty() ? QStringLiteral("Id") : atributo;
    qsizetype inicio = 0;
    if (!elemento.isEmpty()) {
        inicio = xml.indexOf(QLatin1Char('<') + elemento);
        // When the element is not found, the search for the attribute starts at the beginning of
        // the text instead of failing.
        if (inicio < 0)
            inicio = 0;
    }
    const qsizetype at = xml.indexOf(attr + QLatin1Char('='), inicio);
    // A missing attribute gives an empty text; only one whose double quotes are missing raises.
    if (at < 0)
        return QString();
    const qsizetype aspa1 = xml.indexOf(QLatin1Char('"'), at + attr.size());
    if (aspa1 < 0)
        throw EFxDFeException(QStringLiteral("Não encontrei inicio do URI: aspas inicial"));
    const qsizetype aspa2 = xml.indexOf(QLatin1Char('"'), aspa1 + 1);
    if (aspa2 < 0)
        throw EFxDFeException(QStringLiteral("Não encontrei inicio do URI: aspas final"));
    return xml.mid(aspa1 + 1, aspa2 - aspa1 - 1);
}

QString ExtrairGrupoComNamespace(const QString& xml, const QString& elemento, const QString& ns) {
    QString declaracao;
    if (xml.startsWith(QLatin1String("<?xml"))) {
        const qsizetype fim = xml.indexOf(QLatin1String("?>"));
        if (fim > 0)
            declaracao = xml.left(fim + 2);
    }
    const QString fecha = QStringLiteral("</") + elemento + QLatin1Char('>');
    QString resultado;
    // A group that already declares a namespace as its first attribute is copied as it stands, and
    // ns is ignored.
    const qsizetype comNs = xml.indexOf(QLatin1Char('<') + elemento + QStringLiteral(" xmlns"));
    if (comNs >= 0) {
        const qsizetype fim = xml.indexOf(fecha, comNs);
        if (fim >= 0)
            resultado = xml.mid(comNs, fim + fecha.size() - comNs);
    } else {
        // The name must be followed by white space or ">", so looking for "g" does not stop at
        // "<gx>". The captured attributes keep their leading space and go after the inserted
        // xmlns: <g a="1"> becomes <g xmlns="..." a="1">.
        static const QString padrao = QStringLiteral("<%1(\\s[^>]*)?>");
        const QRegularExpression re(padrao.arg(QRegularExpression::escape(elemento)));
        const QRegularExpressionMatch m = re.match(xml);
        if (m.hasMatch()) {
            const qsizetype ini = m.capturedEnd();
            const qsizetype fim = xml.indexOf(fecha, ini);
            if (fim >= 0)
                resultado = QLatin1Char('<') + elemento + QStringLiteral(" xmlns=\"") + ns +
                            QStringLiteral("\"") + m.captured(1) + QLatin1Char('>') +
                            xml.mid(ini, fim - ini) + fecha;
        }
    }
    // The XML declaration goes only before a group that was found; otherwise the result stays
    // empty, so callers can test for that.
    if (!resultado.isEmpty())
        resultado.prepend(declaracao);
    return resultado;
}

QString CalcularHashCSRT(const QString& csrt, const QString& chave) {
    // The CSRT comes before the key, and the 20 raw bytes of the digest are encoded, not their
    // hexadecimal text, which gives 28 characters.
    return QString::fromLatin1(
        QCryptographicHash::hash((csrt + chave).toLatin1(), QCryptographicHash::Sha1).toBase64());
}

QString FormatarNumeroEndereco(bool completar, const QString& numero) {
    const QString n = numero.trimmed();
    if (completar && SoDigitos(n) && n.size() < 3)
        return n.rightJustified(3, u'0');
    return n;
}

// ---- municipalities and time ----

QString DataHoraComOffset(const QDateTime& horaLocal, int codigoUF) {
    const QString uf = platform::fxutil::UFDoCodigoIBGE(codigoUF, true);
    // The clock time is written as given, with no conversion; the state only decides the offset
    // added after it.
    return horaLocal.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) +
           platform::fxutil::TimeZoneConf::Global().OffsetTexto(horaLocal, uf);
}

// uf and nome keep their earlier values when the code is unknown or the lookup fails, so the
// caller should set them beforehand. An unknown code stays silent even with levantarErro, which
// covers exceptions only.
void ObterUFMunicipioPorCodigoIBGE(int codigo, QString& uf, const QString& pasta, QString& nome,
                                   bool levantarErro) {
    if (!ValidarCodigoUF(QString::number(codigo).left(2).toInt()))
        return;
    try {
        const auto tabela = platform::fxutil::TabelaMunicipios::Compartilhada(pasta);
        if (const auto m = tabela->PorCodigo(codigo)) {
            uf = m->uf;
            nome = m->nome;
        }
    } catch (const std::exception& e) {
        if (levantarErro)
            throw EFxDFeException(QString::fromUtf8(e.what()));
    }
}

int ObterCodigoMunicipioPorNome(const QString& nome, const QString& uf, const QString& pasta) {
    try {
        return platform::fxutil::TabelaMunicipios::Compartilhada(pasta)->CodigoPorNome(nome, uf);
    } catch (const std::exception&) {
        // A failed lookup answers 0 and raises nothing.
        return 0;
    }
}

}  // namespace dfe::util
