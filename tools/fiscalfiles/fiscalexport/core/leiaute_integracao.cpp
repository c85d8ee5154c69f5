/*
 * Describes the records of the integration file as tables of fields and turns rows of data into
 * fixed-width lines with them. Small builders make the fields, and the Leiaute functions return
 * tables built on the first call and shared afterwards. MontarLinha walks a table in order,
 * fetching a value, converting it by the field's type and appending it to the line; LerCampos cuts
 * a line back into fields with the same table. A field's place comes from the order and widths
 * before it, so both must agree with the column numbers written in the tables.
 */
#include "tools/fiscalfiles/fiscalexport/core/leiaute_integracao.h"
#include "platform/fxutil/texto.h"

#include "platform/base/currency.h"
#include "tools/fiscalfiles/fiscalexport/core/formatacao_integracao.h"

#include <QDateTime>
#include <charconv>

namespace tools::fiscalexport {

using platform::base::Currency;

namespace {

using T = TTipoCampo;

// The base of the other builders. MontarLinha and LerCampos do not read Inicio, so inserting or
// resizing a field moves the ones after it whatever their numbers say. An empty column name makes
// MontarLinha take the value from Constante instead of the row.
TCampoIntegracao Campo(int inicio, int largura, TTipoCampo tipo, const char* coluna,
                       int decimais = 0) {
    TCampoIntegracao c;
    c.Inicio = inicio;
    c.Largura = largura;
    c.Tipo = tipo;
    c.Decimais = decimais;
    c.Coluna = QString::fromLatin1(coluna);
    return c;
}
// MontarLinha writes an L field as it stands, with no padding, cutting or separator, so the text
// must be exactly as long as the width.
TCampoIntegracao Literal(int inicio, int largura, const char* texto) {
    TCampoIntegracao c = Campo(inicio, largura, T::L, "");
    c.Constante = QString::fromLatin1(texto);
    return c;
}
// The fixed value goes through the same conversion as one read from a row: a V field of width 15
// with three decimals and the value 1 is written as "000000000001000".
TCampoIntegracao Constante(int inicio, int largura, TTipoCampo tipo, const QVariant& valor,
                           int decimais = 0) {
    TCampoIntegracao c = Campo(inicio, largura, tipo, "", decimais);
    c.Constante = valor;
    return c;
}
// The text comes from the key argument of MontarLinha and is neither padded nor cut, so the caller
// must pass a key of exactly this width.
TCampoIntegracao Chave(int inicio, int largura) {
    return Campo(inicio, largura, T::K, "");
}
TCampoIntegracao V(int inicio, int largura, int decimais, const char* coluna) {
    return Campo(inicio, largura, T::V, coluna, decimais);
}
// Just sets a flag; MontarLinha joins the layout's prefix and the column name when it writes. This
// lets one field list serve both "NFE_" and "NFS_" columns.
TCampoIntegracao Prefixado(TCampoIntegracao c) {
    c.ComPrefixo = true;
    return c;
}
TCampoIntegracao Ajustado(TCampoIntegracao c, TAjusteCampo ajuste, const char* formato = "") {
    c.Ajuste = ajuste;
    c.Formato = QString::fromLatin1(formato);
    return c;
}

// A null becomes an empty text, which the caller pads to a blank or zero-filled field. A Currency
// is written with four decimals and a point, apart from the locale.
QString Texto(const QVariant& v) {
    if (v.isNull()) {
        return {};
    }
    if (v.metaType() == QMetaType::fromType<Currency>()) {
        return v.value<Currency>().ToString(4, QLatin1Char('.'));
    }
    // Copied only when a control character is there to blank (tens of millions of fields).
    QString t = v.toString();
    // The as_const keeps the loop from detaching the shared string, which would copy it for each
    // field.
    for (const QChar c : std::as_const(t)) {
        // These are the control codes, line feed, carriage return and tab among them. Left in a
        // value, a line feed would split the record in two.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            return platform::fxutil::ControlesEmBrancos(t);
        }
    }
    return t;
}

// A null counts as zero, but a text that is not a number, the empty one included, throws with the
// column name so that the message points to the field.
std::int64_t Inteiro(const QVariant& v, const QString& campo) {
    if (v.isNull()) {
        return 0;
    }
    if (v.metaType() == QMetaType::fromType<Currency>()) {
        // Integer division drops the decimals toward zero without rounding: 12.9000 gives 12 and
        // -12.9000 gives -12.
        return v.value<Currency>().Raw() / Currency::kScale;
    }
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (!ok) {
        throw EErroCampoIntegracao(
            QStringLiteral("O campo %1 não é um número inteiro: %2").arg(campo, v.toString()));
    }
    return n;
}

// Gives the amount that AcrescentarDecimal rounds to the field's places. A null yields the default
// amount, and a value that cannot be converted throws with the column name.
Currency Valor(const QVariant& v, const QString& campo) {
    if (v.isNull()) {
        return {};
    }
    if (v.metaType() == QMetaType::fromType<Currency>()) {
        return v.value<Currency>();
    }
    // Texts are parsed directly as an amount before the double path is tried, so their decimal
    // digits do not pass through binary floating point.
    if (v.metaType().id() == QMetaType::QString) {
        if (const auto c = Currency::Parse(v.toString())) {
            return *c;
        }
        throw EErroCampoIntegracao(
            QStringLiteral("O campo %1 não é um valor: %2").arg(campo, v.toString()));
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok) {
        throw EErroCampoIntegracao(
            QStringLiteral("O campo %1 não é um valor: %2").arg(campo, v.toString()));
    }
    // The value taken to four decimal places (nearest).
    return Currency::FromDoubleBankers(d);
}

// Unlike Inteiro and Valor this does not throw: a null, or a value that does not convert to a
// date, ends up as DataZero and is written as "30121899".
QDate Data(const QVariant& v) {
    if (v.isNull()) {
        return DataZero();
    }
    if (v.metaType().id() == QMetaType::QDateTime) {
        // The time of day is dropped. An invalid date-time gives an invalid date here, which
        // AcrescentarData replaces with DataZero.
        return v.toDateTime().date();
    }
    const QDate d = v.toDate();
    return d.isValid() ? d : DataZero();
}

// The field routines of formatacao_integracao.h appended straight to the line, without the
// temporary texts of each field (a run writes tens of millions of fields).
void AcrescentarSeparador(QString& r, bool separador) {
    if (separador) {
        r += QLatin1Char('|');
    }
}

// As CompletarDireita.
void AcrescentarDireita(QString& r, const QString& texto, int largura, QChar preenchimento,
                        bool separador) {
    AcrescentarSeparador(r, separador);
    if (texto.size() > largura) {
        // The view appends the leading characters without making a temporary string, and the lower
        // bound of zero keeps a negative width from reaching left.
        r += QStringView(texto).left(qMax(0, largura));
        return;
    }
    r += texto;
    if (texto.size() < largura) {
        // The text is already in the line, so the new size adds just the missing characters: "AB"
        // at width 5 grows the line by three.
        r.resize(r.size() + largura - texto.size(), preenchimento);
    }
}

// As FormatarInteiro with zeros.
void AcrescentarInteiro(QString& r, std::int64_t valor, int largura, bool separador) {
    AcrescentarSeparador(r, separador);
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so to_chars cannot run
    // out of room.
    char digitos[24];
    const int n =
        static_cast<int>(std::to_chars(digitos, digitos + sizeof digitos, valor).ptr - digitos);
    if (largura > 0 && n > largura) {
        r += QLatin1String(digitos, largura);
        return;
    }
    // The zeros go in before the digits and the sign belongs to the digits, so -5 at width 4
    // becomes "00-5".
    if (n < largura) {
        r.resize(r.size() + largura - n, QLatin1Char('0'));
    }
    r += QLatin1String(digitos, n);
}

// As FormatarDecimalFixo with zeros.
void AcrescentarDecimal(QString& r, int largura, int decimais, Currency valor, bool separador) {
    // The places are held to 0 through 4 because the amount has four decimals. With 2 the scale is
    // 100: 1234.5650 rounds to 1234.57, Raw is 12345700, and the field holds 123457 after its
    // leading zeros.
    const int casas = qBound(0, decimais, 4);
    std::int64_t escala = 1;
    for (int i = casas; i < 4; ++i) {
        escala *= 10;
    }
    AcrescentarInteiro(r, valor.RoundHalfAwayFromZero(casas).Raw() / escala, largura, separador);
}

// As FormatarData with the mask "DDMMYYYY".
void AcrescentarData(QString& r, const QDate& data, bool separador) {
    AcrescentarSeparador(r, separador);
    int ano = 0, mes = 0, dia = 0;
    (data.isValid() ? data : DataZero()).getDate(&ano, &mes, &dia);
    // Day and month have at most two digits, so one division and one remainder give both
    // characters: 5 March 2024 becomes "0503" and then "2024".
    for (const int n : {dia, mes}) {
        r += QLatin1Char(static_cast<char>('0' + n / 10));
        r += QLatin1Char(static_cast<char>('0' + n % 10));
    }
    r += QString::number(ano).rightJustified(4, QLatin1Char('0'));
}

}  // namespace

// A field of width 0 adds nothing, so for the PRD layout this is the length of the fixed part,
// 111, and not that of a finished line.
int TLeiauteIntegracao::Tamanho() const {
    int total = 0;
    for (const TCampoIntegracao& c : Campos) {
        total += c.Largura;
    }
    return total;
}

// The widths add up to 43, the width of the Chave field in RZM, RZD and RZI. Changing a width here
// means changing those three layouts too, or a key built from this table no longer fits them. The
// identifier is "RDZ" and at least seven digits, so 42 gives "RDZ0000042".
const TLeiauteIntegracao& LeiauteChaveReducao() {
    static const TLeiauteIntegracao l{
        QStringLiteral("RDZ"),
        {
            Ajustado(Campo(1, 10, T::A, "RDZ_IDREDUCAO"), TAjusteCampo::Identificador, "RDZ"),
            Campo(11, 8, T::D, "RDZ_DTEMISSAO"),
            Campo(19, 22, T::A, "RDZ_NUMSERIE"),
            Campo(41, 3, T::N, "RDZ_NUMSEQUENCIA"),
        },
        {}};
    return l;
}

// Both directions share one field list and differ in prefix, identifier column and identifier
// text. The identifier columns have unlike names and are given in full, so that field is not
// Prefixado. The widths add up to 63, which is the width of the Chave field in NFM, NFD and NFI,
// and the two must change together.
const TLeiauteIntegracao& LeiauteChaveNota(bool saida) {
    const auto montar = [](const char* prefixo, const char* id, const char* formato) {
        return TLeiauteIntegracao{
            QStringLiteral("CHAVE"),
            {
                Ajustado(Campo(1, 10, T::A, id), TAjusteCampo::Identificador, formato),
                Prefixado(Campo(11, 8, T::D, "DTEMISSAO")),
                Prefixado(Campo(19, 8, T::D, "DTENTRADA")),
                Prefixado(Campo(27, 15, T::A, "CNPJCPF")),
                Prefixado(Campo(42, 2, T::A, "ENDUF")),
                Prefixado(Campo(44, 9, T::N, "NUMERO")),
                Prefixado(Campo(53, 9, T::N, "NUMEROFIM")),
                Prefixado(Campo(62, 2, T::A, "IDTIPODOCUMENTO")),
            },
            QString::fromLatin1(prefixo)};
    };
    // Both tables are built on the first call, whichever direction is asked for, and callers get
    // references that stay valid until the program ends.
    static const TLeiauteIntegracao entrada = montar("NFE_", "NFE_IDNFENTRADA", "NFE");
    static const TLeiauteIntegracao saidas = montar("NFS_", "NFS_IDNFSAIDA", "NFS");
    return saida ? saidas : entrada;
}

const TLeiauteIntegracao& LeiauteEMP() {
    static const TLeiauteIntegracao l{QStringLiteral("EMP"),
                                      {
                                          Literal(1, 3, "EMP"),
                                          Campo(4, 50, T::A, "EMP_RAZAOSOCIAL"),
                                          Campo(54, 15, T::A, "EMP_CNPJCPF"),
                                          Campo(69, 15, T::A, "EMP_INSCESTRG"),
                                          Campo(84, 8, T::D, "DATA_INICIAL"),
                                          Campo(92, 8, T::D, "DATA_FINAL"),
                                          [] {
                                              // The constant already fills its four positions, so
                                              // the zero padding set below would show only if a
                                              // shorter one took its place.
                                              TCampoIntegracao c =
                                                  Constante(100, 4, T::A, QStringLiteral("0109"));
                                              c.Preenchimento = QLatin1Char('0');
                                              return c;
                                          }(),
                                      },
                                      {}};
    return l;
}

// The line is 130 characters long: 70 up to the second counter pair and four amounts of 15.
// Amounts carry two implied decimals and no point, so 1234.50 is written as "000000000123450".
const TLeiauteIntegracao& LeiauteRZM() {
    static const TLeiauteIntegracao l{QStringLiteral("RZM"),
                                      {
                                          Literal(1, 3, "RZM"),
                                          Chave(4, 43),
                                          Campo(47, 2, T::A, "RDZ_ESPECIE"),
                                          Campo(49, 2, T::A, "RDZ_MODELO"),
                                          Campo(51, 4, T::N, "RDZ_CONTREDUCAO"),
                                          Campo(55, 4, T::N, "RDZ_CONTREINICIO"),
                                          Campo(59, 6, T::N, "RDZ_COOINICIAL"),
                                          Campo(65, 6, T::N, "RDZ_COOFINAL"),
                                          V(71, 15, 2, "RDZ_GTINICIAL"),
                                          V(86, 15, 2, "RDZ_GTFINAL"),
                                          V(101, 15, 2, "RDZ_VLRCONTABIL"),
                                          V(116, 15, 2, "RDZ_VLRVENDABRUTA"),
                                      },
                                      {}};
    return l;
}

// Takes the same 43-character key as RZM, which is what ties these lines to theirs. CODIGO is
// text, padded with blanks on the right, and the whole line has 80 characters.
const TLeiauteIntegracao& LeiauteRZD() {
    static const TLeiauteIntegracao l{QStringLiteral("RZD"),
                                      {
                                          Literal(1, 3, "RZD"),
                                          Chave(4, 43),
                                          Campo(47, 4, T::A, "CODIGO"),
                                          V(51, 15, 2, "VALOR"),
                                          V(66, 15, 2, "IMPOSTO"),
                                      },
                                      {}};
    return l;
}

namespace {

// The tax columns shared by the coupon items (RZI) and the note items (NFI), from CST to the
// COFINS amount; `inicio` is CST's column, `pis` the prefix of the PIS/COFINS columns.
std::vector<TCampoIntegracao> CamposImpostosItem(int inicio, const char* pis, const char* cofins) {
    // Two plain character pointers cannot be joined with +, so the prefix is first made into a
    // QByteArray.
    const auto s = [](const char* prefixo, const char* nome) { return QByteArray(prefixo) + nome; };
    const QByteArray pSit = s(pis, "SITUACAO"), pAliq = s(pis, "ALIQUOTA"), pBc = s(pis, "BC"),
                     pVal = s(pis, "VALOR");
    const QByteArray cSit = s(cofins, "SITUACAO"), cAliq = s(cofins, "ALIQUOTA"),
                     cBc = s(cofins, "BC"), cVal = s(cofins, "VALOR");
    // The offsets below run without gaps from 0 to a last field at 211 of width 15, so the block
    // takes 226 positions. The name pointers need to live only until Campo has copied them into
    // its own string, so the local arrays suffice.
    const int i = inicio;
    return {
        Campo(i, 3, T::Z, "CST"),
        Campo(i + 3, 4, T::Z, "CSOSN"),
        Campo(i + 7, 4, T::Z, "CFOP"),
        V(i + 11, 15, 2, "ICMS_VLBC"),
        V(i + 26, 5, 2, "ICMS_PCALIQUOTA"),
        V(i + 31, 15, 2, "ICMS_VLIMPOSTO"),
        V(i + 46, 15, 2, "ICMSST_VLBC"),
        V(i + 61, 5, 2, "ICMSST_PCALIQUOTA"),
        V(i + 66, 15, 2, "ICMSST_VLIMPOSTO"),
        V(i + 81, 15, 2, "IPI_VLBC"),
        V(i + 96, 5, 2, "IPI_PCALIQUOTA"),
        V(i + 101, 15, 2, "IPI_VLIMPOSTO"),
        V(i + 116, 15, 2, "ISSQN_VLBC"),
        V(i + 131, 5, 2, "ISSQN_PCALIQUOTA"),
        V(i + 136, 15, 2, "ISSQN_VLIMPOSTO"),
        Campo(i + 151, 1, T::R, "MOVIMENTACAO_FISICA"),
        Campo(i + 152, 2, T::A, pSit.constData()),
        V(i + 154, 5, 2, pAliq.constData()),
        V(i + 159, 15, 2, pBc.constData()),
        V(i + 174, 15, 2, pVal.constData()),
        Campo(i + 189, 2, T::A, cSit.constData()),
        V(i + 191, 5, 2, cAliq.constData()),
        V(i + 196, 15, 2, cBc.constData()),
        V(i + 211, 15, 2, cVal.constData()),
    };
}

// An item record: its own leading fields, then the tax columns from CST on.
TLeiauteIntegracao ComImpostos(TLeiauteIntegracao leiaute, int cst, const char* pis,
                               const char* cofins) {
    // The new fields go after the leading ones, so `cst` must be the first column after those: in
    // RZI the last leading field starts at 97 with width 15, hence 112. The vector returned by the
    // call lives until the loop ends, so its elements can be moved out.
    for (TCampoIntegracao& c : CamposImpostosItem(cst, pis, cofins)) {
        leiaute.Campos.push_back(std::move(c));
    }
    return leiaute;
}

}  // namespace

const TLeiauteIntegracao& LeiauteRZI() {
    // The leading fields end at 111 and the tax block adds 226, which makes a line of 337
    // characters. The quantity has three implied decimals where the amounts have two, so 2.5 is
    // written with the digits 2500.
    static const TLeiauteIntegracao l = ComImpostos({QStringLiteral("RZI"),
                                                     {
                                                         Literal(1, 3, "RZI"),
                                                         Chave(4, 43),
                                                         Campo(47, 6, T::N, "COO_CUPOM"),
                                                         Campo(53, 14, T::N, "ID_PRODUTO"),
                                                         V(67, 15, 3, "QUANTIDADE"),
                                                         V(82, 15, 2, "VL_CALCULADO"),
                                                         V(97, 15, 2, "VL_DESCONTO"),
                                                     },
                                                     {}},
                                                    112, "PIS_", "COFINS_");
    return l;
}

// The incoming and outgoing lines have the same 370 positions. Column 246 is read from the row for
// outgoing notes and is a fixed "N" for incoming ones, so a row of incoming notes need not supply
// that column.
const TLeiauteIntegracao& LeiauteNFM(bool saida) {
    // Constants stand in for fields with no source column: the zero amounts fill their width with
    // zeros and the empty text at 282 gives 45 blanks. Removing one would shift CHAVENFE, which
    // has to start at 327. A series of exactly "0" is written as blanks through SerieZero.
    const auto montar = [](bool s) {
        TLeiauteIntegracao l{
            QStringLiteral("NFM"),
            {
                Literal(1, 3, "NFM"),
                Chave(4, 63),
                Prefixado(Campo(67, 1, T::A, "TPEMITENTE")),
                Prefixado(Campo(68, 1, T::A, "CANCELADO")),
                Prefixado(Campo(69, 4, T::A, "ESPECIE")),
                Ajustado(Prefixado(Campo(73, 3, T::A, "SERIE")), TAjusteCampo::SerieZero),
                Prefixado(Campo(76, 2, T::A, "SUBSERIE")),
                Prefixado(Campo(78, 1, T::A, "APRAZO")),
                Prefixado(Campo(79, 1, T::A, "MEEP")),
                Prefixado(Campo(80, 1, T::N, "BENOPINTERESTADUAIS")),
                Prefixado(V(81, 15, 2, "VLRFRETE")),
                Prefixado(V(96, 15, 2, "VLRSEGURO")),
                Prefixado(V(111, 15, 2, "VLRDESPESA")),
                Prefixado(V(126, 15, 2, "VLRIPI")),
                Prefixado(V(141, 15, 2, "VLRDESCONTO")),
                Prefixado(V(156, 15, 2, "VLRBASEICMS")),
                Prefixado(V(171, 15, 2, "VLRICMS")),
                Prefixado(V(186, 15, 2, "VLRBASEICMSST")),
                Prefixado(V(201, 15, 2, "VLRICMSST")),
                Prefixado(V(216, 15, 2, "VLRPRODUTO")),
                Prefixado(V(231, 15, 2, "VLRNOTAFISCAL")),
                s ? Campo(246, 1, T::A, "NFS_NFCUPOMFISCAL")
                  : Constante(246, 1, T::A, QStringLiteral("N")),
                Constante(247, 1, T::A, QStringLiteral("N")),
                Constante(248, 4, T::V, 0, 2),
                Constante(252, 15, T::V, 0, 2),
                Constante(267, 15, T::V, 0, 2),
                Constante(282, 45, T::A, QString()),
                Prefixado(Campo(327, 44, T::A, "CHAVENFE")),
            },
            s ? QStringLiteral("NFS_") : QStringLiteral("NFE_")};
        return l;
    };
    static const TLeiauteIntegracao entrada = montar(false);
    static const TLeiauteIntegracao saidas = montar(true);
    return saida ? saidas : entrada;
}

// The two rates take four positions with two implied decimals, so 18.00 is written as "1800"; the
// amounts after them take 15. Names carry the "NF_" prefix in full, so one table serves both
// directions.
const TLeiauteIntegracao& LeiauteNFD() {
    static const TLeiauteIntegracao l{QStringLiteral("NFD"),
                                      {
                                          Literal(1, 3, "NFD"),
                                          Chave(4, 63),
                                          Campo(67, 4, T::N, "NF_IDCFOP"),
                                          Campo(71, 1, T::A, "NF_TIPOTRIBUTACAO"),
                                          V(72, 4, 2, "NF_ALIQUOTAICME"),
                                          V(76, 4, 2, "NF_ALIQUOTAICMS"),
                                          V(80, 15, 2, "NF_VLRTOTAL"),
                                          V(95, 15, 2, "NF_VLRBASEREDUZIDA"),
                                          V(110, 15, 2, "NF_VLRBASEICMS"),
                                          V(125, 15, 2, "NF_VLRICMS"),
                                          V(140, 15, 2, "NF_VLRBASEICMSST"),
                                          V(155, 15, 2, "NF_VLRICMSST"),
                                          V(170, 15, 2, "NF_VLRDESCONTO"),
                                          V(185, 15, 2, "NF_VLRSEMAPROVCREDITO"),
                                          V(200, 15, 2, "NF_VLRDIFERIMENTO"),
                                      },
                                      {}};
    return l;
}

const TLeiauteIntegracao& LeiauteNFI() {
    // The leading fields end at 125, so the tax block starts at 126 and the line has 351
    // characters. The PIS and COFINS prefixes differ from those of RZI, so the rows must name
    // these columns "NF_PIS_" and "NF_COFINS_".
    static const TLeiauteIntegracao l = ComImpostos({QStringLiteral("NFI"),
                                                     {
                                                         Literal(1, 3, "NFI"),
                                                         Chave(4, 63),
                                                         Campo(67, 14, T::N, "ID_PRODUTO"),
                                                         V(81, 15, 3, "QUANTIDADE"),
                                                         V(96, 15, 2, "VL_TOTAL"),
                                                         V(111, 15, 2, "VL_DESCONTO"),
                                                     },
                                                     {}},
                                                    126, "NF_PIS_", "NF_COFINS_");
    return l;
}

// Has no K field, so the key passed to MontarLinha plays no part in this line. Texts are cut or
// padded with blanks on the right, while COD_CIDADE must convert to an integer and gets zeros on
// the left.
const TLeiauteIntegracao& LeiauteCAD() {
    static const TLeiauteIntegracao l{QStringLiteral("CAD"),
                                      {
                                          Literal(1, 3, "CAD"),
                                          Campo(4, 50, T::A, "RAZAOSOCIAL"),
                                          Campo(54, 1, T::A, "TIPO_PESSOA"),
                                          Campo(55, 15, T::A, "CNPJ_CPF"),
                                          Campo(70, 15, T::A, "INSCEST_RG"),
                                          Campo(85, 50, T::A, "ENDERECO"),
                                          Campo(135, 10, T::A, "END_NUMERO"),
                                          Campo(145, 30, T::A, "END_BAIRRO"),
                                          Campo(175, 30, T::A, "END_CIDADE"),
                                          Campo(205, 7, T::N, "COD_CIDADE"),
                                          Campo(212, 2, T::A, "END_UF"),
                                          Campo(214, 8, T::A, "END_CEP"),
                                      },
                                      {}};
    return l;
}

// The start 0 marks the fields whose place depends on the length of SITUACAO_TRIBUTARIA. LerCampos
// can work out that length because it is the only field of width 0; a second one would make the
// split wrong. SemPontos takes the points out of NCM before it is cut to eight, so "8471.30.12"
// fits as "84713012".
const TLeiauteIntegracao& LeiautePRD() {
    // Field 6 is as long as the column; the fields after it follow it.
    static const TLeiauteIntegracao l{
        QStringLiteral("PRD"),
        {
            Literal(1, 3, "PRD"),
            Campo(4, 14, T::N, "ID_PRODUTO"),
            Campo(18, 50, T::A, "DESCRICAO"),
            Ajustado(Campo(68, 8, T::A, "NCM"), TAjusteCampo::SemPontos),
            Campo(76, 6, T::A, "UNIDADE"),
            Campo(82, 0, T::R, "SITUACAO_TRIBUTARIA"),
            V(0, 5, 2, "PC_REDUCAO_BC"),
            V(0, 5, 2, "PC_ALIQUOTA_ICMS"),
            V(0, 5, 2, "PC_ALIQUOTA_IPI"),
            V(0, 15, 2, "VL_BASE_ST"),
        },
        {}};
    return l;
}

// The line opens with the identifier instead of a separate tag: number 42 gives "CTE0000042" and
// four blanks. A null AUT_CHAVE becomes 44 zeros, and a null AUT_DATA becomes "30121899".
const TLeiauteIntegracao& LeiauteCTE() {
    static const TLeiauteIntegracao l{
        QStringLiteral("CTE"),
        {
            Ajustado(Campo(1, 14, T::A, "ID_CTE"), TAjusteCampo::Identificador, "CTE"),
            Campo(15, 3, T::A, "ID_SERIE"),
            Campo(18, 8, T::D, "DT_EMISSAO"),
            Campo(26, 2, T::A, "ID_DESTINATARIO_TIPO"),
            Campo(28, 14, T::A, "ID_DESTINATARIO_CNPJ"),
            Campo(42, 4, T::A, "ID_CFOP"),
            Campo(46, 2, T::A, "ID_SITUACAO_TRIBUTARIA"),
            V(48, 15, 2, "VL_TOTAL_PRESTACAO"),
            V(63, 15, 2, "VL_PERC_REDUCAO_BC"),
            V(78, 15, 2, "VL_BC_ICMS"),
            V(93, 15, 2, "VL_ALIQUOTA_ICMS"),
            V(108, 15, 2, "VL_ICMS"),
            V(123, 15, 2, "VL_CRED_ICMS_OUT_PRES"),
            Campo(138, 44, T::Z, "AUT_CHAVE"),
            Campo(182, 15, T::Z, "AUT_PROTOCOLO"),
            Campo(197, 8, T::D, "AUT_DATA"),
        },
        {}};
    return l;
}

// Reads the same ID_CTE column as LeiauteCTE but opens with "CTI", so the two lines for one
// document differ in their first three characters. The fixed 1 appears first as an integer and
// then with three implied decimals, as 1000. The tax situation is padded with zeros on the left
// here, so "90" becomes "090", whereas LeiauteCTE pads it with blanks on the right.
const TLeiauteIntegracao& LeiauteCTI() {
    static const TLeiauteIntegracao l{
        QStringLiteral("CTI"),
        {
            Ajustado(Campo(1, 14, T::A, "ID_CTE"), TAjusteCampo::Identificador, "CTI"),
            Campo(15, 3, T::A, "ID_SERIE"),
            Constante(18, 14, T::N, 1),
            Constante(32, 15, T::V, 1, 3),
            V(47, 15, 2, "VL_TOTAL_PRESTACAO"),
            Campo(62, 3, T::Z, "ID_SITUACAO_TRIBUTARIA"),
            Campo(65, 4, T::Z, "ID_CFOP"),
            Constante(69, 15, T::V, 0, 2),
            Constante(84, 15, T::V, 0, 2),
            Constante(99, 15, T::V, 0, 2),
            Constante(114, 15, T::V, 0, 2),
            Constante(129, 15, T::V, 0, 2),
        },
        {}};
    return l;
}

// Pairs a record tag with a seven-digit count, so 12 is written as "0000012". The counts and TOTAL
// are not worked out here: the row must supply them under columns named after the tags, apart from
// EMP and FIM, which are fixed at 1.
const TLeiauteIntegracao& LeiauteFIM() {
    static const TLeiauteIntegracao l{
        QStringLiteral("FIM"),
        {
            Literal(1, 3, "FIM"),       Campo(4, 10, T::N, "TOTAL"), Literal(14, 3, "EMP"),
            Constante(17, 7, T::N, 1),  Literal(24, 3, "RZM"),       Campo(27, 7, T::N, "RZM"),
            Literal(34, 3, "RZD"),      Campo(37, 7, T::N, "RZD"),   Literal(44, 3, "RZI"),
            Campo(47, 7, T::N, "RZI"),  Literal(54, 3, "NFM"),       Campo(57, 7, T::N, "NFM"),
            Literal(64, 3, "NFD"),      Campo(67, 7, T::N, "NFD"),   Literal(74, 3, "NFI"),
            Campo(77, 7, T::N, "NFI"),  Literal(84, 3, "CAD"),       Campo(87, 7, T::N, "CAD"),
            Literal(94, 3, "PRD"),      Campo(97, 7, T::N, "PRD"),   Literal(104, 3, "CTE"),
            Campo(107, 7, T::N, "CTE"), Literal(114, 3, "CTI"),      Campo(117, 7, T::N, "CTI"),
            Literal(124, 3, "FIM"),     Constante(127, 7, T::N, 1),
        },
        {}};
    return l;
}

// Writes one record. The row must answer for each named column of the layout, and `chave` matters
// only to layouts with a K field. A value that does not convert, an identifier that is too long or
// a line of the wrong length throws EErroCampoIntegracao, so no partial line is returned.
QString MontarLinha(const TLeiauteIntegracao& leiaute, const ILinhaDados& linha,
                    const QString& chave, bool separador) {
    QString r;
    // The extra room takes in separators and a field of variable length; the string still grows if
    // that is not enough.
    r.reserve(leiaute.Tamanho() + 64);
    int esperado = 0;
    for (const TCampoIntegracao& c : leiaute.Campos) {
        esperado += c.Largura;
        const QString coluna = c.ComPrefixo ? leiaute.Prefixo + c.Coluna : c.Coluna;
        // The row is not consulted for a field without a column name, so constants work with
        // whatever row is passed.
        const QVariant valor = coluna.isEmpty() ? c.Constante : linha.Valor(coluna);
        const QChar zero(QLatin1Char('0'));
        switch (c.Tipo) {
            case T::L:
                // Neither this case nor the key's adds a separator, even when `separador` is set.
                r += c.Constante.toString();
                break;
            case T::K:
                r += chave;
                break;
            // An R value is written at its own length. For a field of width 0 the expected length
            // grows with it, so the check at the end still holds; with a fixed width, a text of
            // another length fails that check when no separators are used. A null gives as many
            // blanks as the width, which is none for width 0.
            case T::R: {
                if (valor.isNull()) {
                    r += QString(c.Largura, QLatin1Char(' '));
                } else {
                    const QString t = Texto(valor);
                    if (c.Largura == 0) {
                        esperado += static_cast<int>(t.size());
                    }
                    r += t;
                }
                break;
            }
            case T::A: {
                QString t;
                if (c.Ajuste == TAjusteCampo::Identificador) {
                    t = c.Formato +
                        QString::number(Inteiro(valor, coluna)).rightJustified(7, QLatin1Char('0'));
                    // AcrescentarDireita would cut the text silently, and "RDZ12345678" would
                    // become "RDZ1234567", the identifier of another record. Throwing keeps two
                    // records from sharing a key.
                    if (t.size() > c.Largura) {
                        throw EErroCampoIntegracao(
                            QStringLiteral("O identificador %1 não cabe nas %2 posições do "
                                           "campo %3 (%4).")
                                .arg(t)
                                .arg(c.Largura)
                                .arg(coluna, leiaute.Tag));
                    }
                } else {
                    t = Texto(valor);
                    // The match is exact: "00" or "01" is written as it is.
                    if (c.Ajuste == TAjusteCampo::SerieZero && t == QLatin1String("0")) {
                        t.clear();
                    } else if (c.Ajuste == TAjusteCampo::SemPontos) {
                        t.remove(QLatin1Char('.'));
                    }
                }
                AcrescentarDireita(
                    r, t, c.Largura,
                    c.Preenchimento.isNull() ? QChar(QLatin1Char(' ')) : c.Preenchimento,
                    separador);
                break;
            }
            case T::Z: {
                // As CompletarEsquerda.
                AcrescentarSeparador(r, separador);
                const QString t = Texto(valor);
                // A text that is too long keeps its first characters, as in the A fields, but a
                // short one gets zeros in front instead of blanks behind.
                if (c.Largura > 0 && t.size() > c.Largura) {
                    r += QStringView(t).left(c.Largura);
                } else {
                    if (t.size() < c.Largura) {
                        r.resize(r.size() + c.Largura - t.size(), zero);
                    }
                    r += t;
                }
                break;
            }
            case T::N:
                AcrescentarInteiro(r, Inteiro(valor, coluna), c.Largura, separador);
                break;
            case T::V:
                AcrescentarDecimal(r, c.Largura, c.Decimais, Valor(valor, coluna), separador);
                break;
            case T::D:
                AcrescentarData(r, Data(valor), separador);
                break;
        }
    }
    // Guards the fixed positions against L, K and R fields, whose texts are not fitted to their
    // width. Separators add characters that `esperado` does not count, so the check is left out in
    // that mode.
    if (!separador && r.size() != esperado) {
        throw EErroCampoIntegracao(
            QStringLiteral("A linha %1 tem %2 caracteres; o leiaute pede %3.")
                .arg(leiaute.Tag)
                .arg(r.size())
                .arg(esperado));
    }
    return r;
}

// Expects a line written without separators, since a "|" would shift the cuts. Returns one text
// per field of the layout, literals and keys included, with the padding still on.
QStringList LerCampos(const TLeiauteIntegracao& leiaute, const QString& linha) {
    int fixos = 0;
    for (const TCampoIntegracao& c : leiaute.Campos) {
        fixos += c.Largura;
    }
    // A field of width 0 takes what the fixed fields leave.
    const int variavel = qMax(0, static_cast<int>(linha.size()) - fixos);
    QStringList campos;
    int pos = 0;
    for (const TCampoIntegracao& c : leiaute.Campos) {
        // A PRD line of 114 characters has 111 fixed ones, so the variable field takes 3. If the
        // line is shorter than the fixed part, that field is empty and the last ones come back
        // short or empty, without an error.
        const int largura = c.Largura == 0 ? variavel : c.Largura;
        campos << linha.mid(pos, largura);
        pos += largura;
    }
    return campos;
}

}  // namespace tools::fiscalexport
