/*
 * Holds text helpers for service descriptions, NFS-e file names, tag extraction and provider
 * lookup. The XML is searched as plain text, not parsed: SepararDados tries Extrair with the bare
 * tag first, and only then with a namespace prefix it finds in the text. The provider functions
 * share one table of names generated from the same list as the enumeration, so an index in it is
 * also the value. Failed lookups come back as empty text or proNenhum.
 */
#include "nfse/library/model/core/funcoes_nfse.h"

#include <QFile>
#include <QStringList>
#include <array>

#include "platform/base/text_encoding.h"
#include "platform/os/program_info.h"

namespace nfse::library {

namespace {

// Trims blanks and control characters at both ends.
QString AparaControles(const QString& s) {
    qsizetype ini = 0;
    qsizetype fim = s.size();
    // The bound on ini makes an all-blank text end as empty. Tabs are trimmed too; a no-break
    // space (0xA0) is not.
    while (ini < fim && s.at(ini).unicode() <= 0x20)
        ++ini;
    while (fim > ini && s.at(fim - 1).unicode() <= 0x20)
        --fim;
    return s.mid(ini, fim - ini);
}

// The decimal text of a number in exactly n characters.
QString ComDigitos(std::int64_t valor, int n) {
    const QString texto = QString::number(valor);
    // With n = 2, 5 gives "05" and 310 gives "31".
    return texto.size() >= n ? texto.left(n) : texto.rightJustified(n, QLatin1Char('0'));
}

// Position of "<" + name followed by a blank or ">", ignoring case; -1 when none.
qsizetype AberturaExata(const QString& xml, const QString& nome) {
    const QString procura = QLatin1Char('<') + nome;
    qsizetype pos = xml.indexOf(procura, 0, Qt::CaseInsensitive);
    while (pos >= 0) {
        const qsizetype depois = pos + procura.size();
        if (depois < xml.size() &&
            (xml.at(depois) == QLatin1Char(' ') || xml.at(depois) == QLatin1Char('>')))
            return pos;
        // A longer name was hit, such as "<p:NumeroLote" for "<p:Numero"; go on from the next
        // character.
        pos = xml.indexOf(procura, pos + 1, Qt::CaseInsensitive);
    }
    return -1;
}

// Steps of the extraction for one element name; false when an opening or closing tag is
// missing.
// With prefixado, case is ignored and the opening tag must hold the whole name.
bool Extrair(const QString& xml, const QString& nome, bool manterTags, bool prefixado,
             QString& resultado) {
    const Qt::CaseSensitivity cs = prefixado ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const qsizetype inicio =
        prefixado ? AberturaExata(xml, nome) : xml.indexOf(QLatin1Char('<') + nome, 0, cs);
    if (inicio < 0)
        return false;
    if (manterTags) {
        const qsizetype barra = xml.indexOf(QLatin1Char('/') + nome, 0, cs);
        // In "<b>1</b>" the slash is at 5, so the end is 5 + 1 + 2 = 8, the length of the text.
        const qsizetype fim = barra + nome.size() + 2;  // just past the closing ">"
        // The closing tag is searched from the start of the text, so it may lie before the opening
        // one; that counts as not found.
        if (barra < 0 || fim <= inicio)
            return false;
        resultado = xml.mid(inicio, fim - inicio);
        return true;
    }
    const qsizetype maior = xml.indexOf(QLatin1Char('>'), inicio);
    const qsizetype fechamento = xml.indexOf(QLatin1Char('/') + nome + QLatin1Char('>'), 0, cs);
    if (maior < 0 || fechamento < 0)
        return false;
    const qsizetype conteudo = maior + 1;
    const qsizetype fim = fechamento - 1;  // the "<" of "</"
    // Equal positions are let through: an element without content is found and gives empty text.
    if (fim < conteudo)
        return false;
    resultado = xml.mid(conteudo, fim - conteudo);
    return true;
}

#define NFSE_NOME_PROVEDOR(m) #m,
constexpr std::array kNomesProvedores = {NFSE_LIST_TnfseProvedor(NFSE_NOME_PROVEDOR)};

}  // namespace

// The file is opened and read on each call, so an edited table counts at once.
QString ObterDescricaoServico(const QString& codigo) {
    if (codigo.isEmpty())
        return QString();
    QFile arquivo(platform::os::ProgramFolder() + QStringLiteral("TabServicos.txt"));
    if (!arquivo.exists() || !arquivo.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = arquivo.readAll();
    // Almost any bytes can be read as Windows-1252, so the UTF-8 test has to come first.
    const QString texto = platform::base::IsValidUtf8(bytes)
                              ? QString::fromUtf8(bytes)
                              : platform::base::DecodeWindows1252(bytes);
    QString linha;
    // "\r\n" goes first; were "\r" replaced before it, each Windows line end would become two
    // breaks.
    const QStringList linhas = QString(texto)
                                   .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                   .replace(QLatin1Char('\r'), QLatin1Char('\n'))
                                   .split(QLatin1Char('\n'));
    for (const QString& l : linhas) {
        const qsizetype pos = l.indexOf(codigo);
        if (pos < 0)
            continue;
        linha = AparaControles(QString(l).remove(pos, codigo.size()));
        if (!linha.isEmpty())
            return linha;
    }
    return QString();
}

QString GerarNomeNFSe(int codigoUF, TDateTime dataEmissao, const QString& cnpj, int modelo,
                      std::int64_t numero) {
    const QDate data = platform::base::TDateTimeToDate(dataEmissao);
    // With a 14-character CNPJ the name has 2 + 2 + 2 + 14 + 2 + 15 = 37 characters. The CNPJ is
    // not padded, so a shorter one shifts what follows.
    return ComDigitos(codigoUF, 2) + ComDigitos(data.year() % 100, 2) +
           ComDigitos(data.month(), 2) + cnpj + ComDigitos(modelo, 2) + ComDigitos(numero, 15);
}

QString SepararDados(const QString& xml, const QString& tag, bool manterTags, bool comPrefixo) {
    QString resultado;
    if (Extrair(xml, tag, manterTags, false, resultado))
        return resultado;
    if (!comPrefixo)
        return QString();
    const qsizetype doisPontos = xml.indexOf(QLatin1Char(':') + tag);
    // At 0 there is no room for a "<" before the colon, and the search below would start at -1,
    // which Qt takes as the end of the text.
    if (doisPontos <= 0)
        return QString();
    const qsizetype menor = xml.lastIndexOf(QLatin1Char('<'), doisPontos - 1);
    if (menor < 0)
        return QString();
    // For "<ns2:Numero>" the colon is at 4 and "<" at 0, which leaves "ns2".
    const QString prefixo = xml.mid(menor + 1, doisPontos - menor - 1);
    if (Extrair(xml, prefixo + QLatin1Char(':') + tag, manterTags, true, resultado))
        return resultado;
    return QString();
}

TnfseProvedor StrToProvedor(const QString& nome) {
    // The name comes without its prefix: "WebISS" matches, while "proWebISS" becomes
    // "proproWebISS" and does not.
    const QString procura = QStringLiteral("pro") + nome;
    if (procura.size() > 255)
        return TnfseProvedor::proNenhum;
    for (std::size_t i = 0; i < kNomesProvedores.size(); ++i) {
        if (procura.compare(QLatin1String(kNomesProvedores[i]), Qt::CaseInsensitive) == 0)
            return static_cast<TnfseProvedor>(i);
    }
    return TnfseProvedor::proNenhum;
}

QString ProvedorToStr(TnfseProvedor provedor) {
    const auto i = static_cast<std::size_t>(provedor);
    // A number cast from outside the list gives empty text and no read past the table.
    return i < kNomesProvedores.size() ? QString::fromLatin1(kNomesProvedores[i]) : QString();
}

template <>
int MemberCount<TnfseProvedor>() {
    return static_cast<int>(kNomesProvedores.size());
}

QString VersaoPorNTPadraoNacional(TVersaoNTPadraoNacional versaoNT, const QString& versao) {
    // Relies on the order of TVersaoNTPadraoNacional: a member added after ntPN009v102 also gives
    // "1.02" until it gets a branch here.
    if (static_cast<int>(versaoNT) >= static_cast<int>(TVersaoNTPadraoNacional::ntPN009v102))
        return QStringLiteral("1.02");
    return versao;
}

QString cStatDescricao(int cStat) {
    switch (cStat) {
        case 100:
            return QStringLiteral("NFS-e Gerada");
        case 101:
            return QStringLiteral("NFS-e de Substituição Gerada");
        case 102:
            return QStringLiteral("NFS-e de Decisão Judicial");
        case 103:
            return QStringLiteral("NFS-e Avulsa");
        default:
            return QString::number(cStat);
    }
}

QString ExtensaoFormatoArq(TFormatoArq formato) {
    // There is no default, so a compiler can warn about an unhandled new format; until then such a
    // format gets ".xml".
    switch (formato) {
        case TFormatoArq::tfaJson:
            return QStringLiteral(".json");
        case TFormatoArq::tfaTxt:
            return QStringLiteral(".txt");
        case TFormatoArq::tfaXml:
            break;
    }
    return QStringLiteral(".xml");
}

}  // namespace nfse::library
