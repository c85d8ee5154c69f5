/*
 * Builds the DACTE's contingency key by joining fixed-width parts from left to right. ParteDaChave
 * first settles which party is the taker, and GerarChaveContingenciaCTe takes state and document
 * from that party and the remaining parts from the CT-e itself. DigitoChaveContingenciaCTe then
 * weighs the 35 characters so far and its digit closes the key. Each part is padded with zeros to
 * its width, since a shorter one would shift all the weights after it.
 */
#include "transport/cte/library/core/chave_contingencia_cte.h"

#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"

namespace transport::cte {

namespace {

// Holds a copy of the document but only a pointer to the address inside the CT-e, so it must not
// outlive that CT-e. Every return of ParteDaChave sets the pointer.
struct Parte {
    QString CNPJCPF;
    const TEndereco* ender = nullptr;
};

// The CT-e OS's taker; else toma4 when it names a document; else the party toma03 chooses. A
// taker of another kind with no document still takes toma4 (state and zeros), so the key keeps
// its 35 characters before the check digit.
Parte ParteDaChave(const TCTe& c) {
    const TIde& ide = c.ide();
    if (ide.modelo == 67)
        return {c.toma().CNPJCPF, &c.toma().enderToma()};
    if (!ide.toma4().CNPJCPF.isEmpty())
        return {ide.toma4().CNPJCPF, &ide.toma4().enderToma()};
    switch (ide.toma03().Toma) {
        case TTomador::tmRemetente:
            return {c.rem().CNPJCPF, &c.rem().enderReme()};
        case TTomador::tmExpedidor:
            return {c.exped().CNPJCPF, &c.exped().enderExped()};
        case TTomador::tmRecebedor:
            return {c.receb().CNPJCPF, &c.receb().enderReceb()};
        case TTomador::tmDestinatario:
            return {c.dest().CNPJCPF, &c.dest().enderDest()};
        case TTomador::tmOutros:
            break;
    }
    return {ide.toma4().CNPJCPF, &ide.toma4().enderToma()};
}

// Drops the decimal point, which turns an amount with two decimals into cents: "1234.50" becomes
// "123450".
QString Digitos(const QString& s) {
    QString r;
    for (const QChar ch : s)
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            r += ch;
    return r;
}

}  // namespace

int DigitoChaveContingenciaCTe(const QString& texto) {
    static const int kPesos[] = {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3,
                                 2, 9, 8, 7, 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    const QString t = dfe::util::ExtrairChaveDoId(texto).toUpper();
    int soma = 0;
    // Stops at the end of the text or after 35 weights, whichever comes first. A letter counts as
    // its character code minus that of '0', so 'A' weighs in as 17.
    for (qsizetype i = 0; i < t.size() && i < qsizetype(std::size(kPesos)); ++i)
        soma += (t[i].unicode() - '0') * kPesos[i];
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit. A sum of 279 leaves
    // 4 and gives 7.
    return resto <= 1 ? 0 : 11 - resto;
}

QString GerarChaveContingenciaCTe(const TCTe& c) {
    const TIde& ide = c.ide();
    const Parte p = ParteDaChave(c);
    // For a taker abroad neither the city code nor the document is used: the state becomes "99"
    // and the document fourteen zeros.
    const bool exterior = p.ender->UF == QLatin1String("EX");
    // The state's two digits of the city code; a party without address gives "00", so the
    // key keeps its 36 characters.
    QString chave =
        exterior ? QStringLiteral("99")
                 : QString::number(p.ender->cMun).left(2).rightJustified(2, QLatin1Char('0'));
    switch (ide.tpEmis) {
        case dfe::TFxTipoEmissao::teContingencia:
        case dfe::TFxTipoEmissao::teDPEC:
            chave += QLatin1Char('2');
            break;
        case dfe::TFxTipoEmissao::teFSDA:
            chave += QLatin1Char('5');
            break;
        default:
            chave += QLatin1Char('0');
            break;
    }
    // A CPF has 11 digits and gets three zeros in front. Blanks are trimmed first, or they would
    // count towards the 14 characters.
    chave += exterior ? QStringLiteral("00000000000000")
                      : p.CNPJCPF.trimmed().left(14).rightJustified(14, QLatin1Char('0'));
    chave += Digitos(QString::number(c.vPrest().vTPrest.ToDouble(), 'f', 2))
                 .rightJustified(14, QLatin1Char('0'));
    chave += c.imp().ICMS().ICMS00().vICMS != Currency() ? QLatin1Char('1') : QLatin1Char('2');
    chave += c.imp().ICMS().ICMSOutraUF().vICMSOutraUF != Currency() ? QLatin1Char('1')
                                                                     : QLatin1Char('2');
    chave += QStringLiteral("%1").arg(platform::base::TDateTimeToDateTime(ide.dhEmi).date().day(),
                                      2, 10, QLatin1Char('0'));
    return chave + QString::number(DigitoChaveContingenciaCTe(chave));
}

}  // namespace transport::cte
