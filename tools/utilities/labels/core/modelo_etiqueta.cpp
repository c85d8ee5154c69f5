/*
 * Finds, reads and fills the label templates kept as files in one folder: .txt for printer
 * commands, .fr3 for report layouts. The first line of a .txt template holds how many labels fit
 * across; the lines after it are the body, with tags such as [VALOR] for the label's data. A print
 * takes the count from EtiquetasPorLinha and the body from CarregarModeloEtiqueta, then passes
 * both to PreencherModeloEtiqueta, which uses the count to choose the width of the description
 * lines. Nothing is cached, so each call reads the file again. Bad names, unreadable files and bad
 * counts raise EImpressoraErro.
 */
#include "tools/utilities/labels/core/modelo_etiqueta.h"

#include "framework/common/core/basico.h"
#include "platform/base/format_settings.h"
#include "platform/base/text_encoding.h"
#include "platform/report/display_format.h"
#include "tools/utilities/labels/core/erro_impressao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <limits>

namespace tools::labels {

using platform::base::Currency;

namespace {

const QString kCRLF = QStringLiteral("\r\n");
constexpr qint64 kTamanhoMaximoModelo = 1024 * 1024;

// The break of a text longer than W: 0 when position W (from 1) is a space, else the
// non-space characters counted back from W-1 to the nearest space, W when there is none.
int Quebra(const QString& texto, int w) {
    // The text must have at least W characters, or at() is out of range; QuebrarDescricao calls
    // this only for longer texts.
    if (texto.at(w - 1) == QLatin1Char(' ')) {
        return 0;
    }
    int k = 0;
    for (int p = w - 1; p >= 1; --p) {
        if (texto.at(p - 1) == QLatin1Char(' ')) {
            return k;
        }
        ++k;
    }
    return w;
}

// Copy(texto, inicio, n) of the run-time library: positions from 1, a start below 1 is 1.
QString Copiar(const QString& texto, int inicio, int n = std::numeric_limits<int>::max()) {
    // A count can reach -1 when Quebra finds no space, and mid() takes a negative length as "to
    // the end", so without this test the whole text would be copied.
    if (n <= 0) {
        return {};
    }
    return texto.mid(std::max(inicio, 1) - 1, n);
}

// Picks the encoding from the byte order mark and drops the mark, which would otherwise stick to
// the count on the first line and make it unreadable as a number. Without a mark the bytes are
// taken as Windows-1252.
QString Decodificar(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        return QString::fromUtf8(bytes.mid(3));
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decodificador(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                                  : QStringConverter::Utf16BE);
        return decodificador.decode(bytes.mid(2));
    }
    return platform::base::DecodeWindows1252(bytes);
}

}  // namespace

QString PastaEtiquetas() {
    return framework::PastaExecutavel() + QStringLiteral("Etiquetas") + QLatin1Char('/');
}

// Both the path builder and the listing apply this rule, so a listed name is one that
// CaminhoModeloEtiqueta accepts. The test for ".." looks anywhere in the name, so "a..b" is
// refused too.
bool NomeModeloValido(const QString& modelo) {
    return !modelo.trimmed().isEmpty() && !modelo.contains(QLatin1Char('/')) &&
           !modelo.contains(QLatin1Char('\\')) && !modelo.contains(QLatin1String("..")) &&
           !modelo.contains(QChar(0));
}

// Takes the name without its extension, which comes from the kind of template. The file need not
// exist.
QString CaminhoModeloEtiqueta(const QString& pasta, const QString& modelo, bool relatorio) {
    if (!NomeModeloValido(modelo)) {
        throw EImpressoraErro(
            QString::fromUtf8("O modelo de etiqueta \"%1\" não é um nome de arquivo válido.")
                .arg(modelo));
    }
    return QDir(pasta).filePath(modelo +
                                (relatorio ? QStringLiteral(".fr3") : QStringLiteral(".txt")));
}

// Returns the names without extension, each ended by CRLF, the last one included; an empty folder
// gives an empty string.
QString ListarModelosEtiqueta(const QString& pasta, bool relatorio) {
    const QString extensao = relatorio ? QStringLiteral(".fr3") : QStringLiteral(".txt");
    QDir dir(pasta);
    dir.setNameFilters({QLatin1Char('*') + extensao});
    // CaseSensitive applies to the name filter, so "A.TXT" is not listed. With QDir::Unsorted the
    // order is whatever the file system gives.
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
    dir.setSorting(QDir::Unsorted);
    QString r;
    for (const QString& arquivo : dir.entryList()) {
        const QString nome = arquivo.left(arquivo.size() - extensao.size());
        // A file called just ".txt" matches the filter but leaves an empty name, which is dropped
        // here.
        if (NomeModeloValido(nome)) {
            r += nome + kCRLF;
        }
    }
    return r;
}

QStringList LinhasModeloEtiqueta(const QString& pasta, const QString& modelo) {
    const QString caminho = CaminhoModeloEtiqueta(pasta, modelo, false);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        throw EImpressoraErro(QString::fromUtf8("Não foi possível abrir o arquivo \"%1\": %2")
                                  .arg(QDir::toNativeSeparators(caminho), arquivo.errorString()));
    }
    // A template is a few lines of printer commands; a file past the limit is not one.
    const QByteArray bytes = arquivo.read(kTamanhoMaximoModelo + 1);
    // One byte beyond the limit was requested, so a larger file shows itself without being read
    // whole.
    if (bytes.size() > kTamanhoMaximoModelo) {
        throw EImpressoraErro(QString::fromUtf8("O modelo de etiqueta \"%1\" passa de %2 KB.")
                                  .arg(modelo)
                                  .arg(kTamanhoMaximoModelo / 1024));
    }
    QString texto = Decodificar(bytes);
    // CRLF must go first; replacing lone CRs before it would turn each CRLF into two breaks and
    // add empty lines.
    texto.replace(kCRLF, QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linhas = texto.split(QLatin1Char('\n'));
    // A last line break ends the last line; it does not open another.
    if (!linhas.isEmpty() && linhas.last().isEmpty()) {
        // Only one empty entry is removed, so blank lines before it stay in the template. An empty
        // file splits into one empty entry and ends as an empty list.
        linhas.removeLast();
    }
    return linhas;
}

QString CarregarModeloEtiqueta(const QString& pasta, const QString& modelo) {
    const QStringList linhas = LinhasModeloEtiqueta(pasta, modelo);
    QString r;
    // Starts at 1 to skip the count line. Whatever breaks the file used, the body comes out with
    // CRLF after each line.
    for (int i = 1; i < linhas.size(); ++i) {
        r += linhas.at(i) + kCRLF;
    }
    return r;
}

int EtiquetasPorLinha(const QString& pasta, const QString& modelo) {
    const QStringList linhas = LinhasModeloEtiqueta(pasta, modelo);
    bool ok = false;
    const int n = linhas.isEmpty() ? 0 : linhas.first().trimmed().toInt(&ok);
    // Covers an empty file, text that is not a number, and zero or less, so callers can divide by
    // the result.
    if (!ok || n < 1) {
        throw EImpressoraErro(kMensagemPrimeiraLinhaModelo);
    }
    return n;
}

// Splits a description into up to three lines at spaces. With W = 16, "ARROZ BRANCO TIPO 1" has
// "P" at position 16 and two letters back to the space at 13, so k is 2: Linha1 takes 13
// characters, trimmed to "ARROZ BRANCO", and the rest starts at 14, "TIPO 1".
TLinhasDescricao QuebrarDescricao(const QString& descricao, int etiquetasPorLinha) {
    // Four or more labels across leave narrower labels, hence the shorter line.
    const int w = etiquetasPorLinha >= 4 ? 16 : 25;
    TLinhasDescricao r;
    if (descricao.size() <= w) {
        r.Linha1 = descricao;
        return r;
    }
    int k = Quebra(descricao, w);
    // A broken line keeps at most W-1 characters. With no space to break at, k is W, this line
    // stays empty and the whole text goes on to the next.
    r.Linha1 = Copiar(descricao, 1, w - 1 - k).trimmed();
    const QString resto = Copiar(descricao, w - k).trimmed();
    if (resto.size() <= w) {
        r.Linha2 = resto;
        return r;
    }
    k = Quebra(resto, w);
    r.Linha2 = Copiar(resto, 1, w - 1 - k).trimmed();
    // The last line is cut at W characters without looking for a space; text past that is not
    // printed.
    r.Linha3 = Copiar(resto, w - k, w).trimmed();
    return r;
}

// Rounds up to whole rows: 7 labels at 3 across give (7 + 2) / 3 = 3. Zero and negative quantities
// come back unchanged. The divisor must be at least 1.
int CalcularLinhas(int quantidade, int etiquetasPorLinha) {
    if (quantidade <= 1) {
        return quantidade;
    }
    return (quantidade + etiquetasPorLinha - 1) / etiquetasPorLinha;
}

QString MascararCNPJ(const QString& cnpj) {
    // The backslashes make the punctuation literal, and the 0 after the first semicolon says that
    // the value comes without it, as digits alone.
    return platform::report::FormatMaskText(QStringLiteral("99\\.999\\.999\\/9999\\-99;0;_"), cnpj,
                                            platform::base::TFormatSettings::Brazilian());
}

// Pads to eight characters so that prices align on the right: 12.5 becomes "12,50" after three
// spaces. Longer values are not cut.
QString FormatarValorEtiqueta(Currency valor) {
    return platform::report::FormatFloat(QStringLiteral(",0.00"), valor,
                                         platform::base::TFormatSettings::Brazilian())
        .rightJustified(8, QLatin1Char(' '));
}

QString PreencherModeloEtiqueta(QString modelo, const TDadosEtiqueta& dados,
                                int etiquetasPorLinha) {
    const TLinhasDescricao linhas = QuebrarDescricao(dados.Descricao, etiquetasPorLinha);
    const qint64 codigo = dados.Codigo;
    // The sign is kept apart so that the zeros follow it: 42 gives "000042" and -42 gives
    // "-000042". Codes above six digits keep them all.
    const QString codigoBarra =
        (codigo < 0 ? QStringLiteral("-") : QString()) +
        QString::number(codigo < 0 ? -codigo : codigo).rightJustified(6, QLatin1Char('0'));
    // Each tag includes its closing bracket, so none is the beginning of another and their order
    // here does not matter.
    const std::pair<QLatin1String, QString> tags[] = {
        {QLatin1String("[EMPRESA]"), dados.Empresa},
        {QLatin1String("[CNPJ]"), dados.Cnpj},
        {QLatin1String("[CODIGO_BARRA]"), codigoBarra},
        {QLatin1String("[DESCRICAO1]"), linhas.Linha1},
        {QLatin1String("[DESCRICAO2]"), linhas.Linha2},
        {QLatin1String("[DESCRICAO3]"), linhas.Linha3},
        {QLatin1String("[UNIDADE]"), dados.Unidade},
        {QLatin1String("[VALOR]"), FormatarValorEtiqueta(dados.Valor)},
    };
    // One pass over the template: a product's text that looks like a tag is printed as it is.
    QString r;
    r.reserve(modelo.size() + 64);
    qsizetype i = 0;
    while (i < modelo.size()) {
        bool trocou = false;
        if (modelo.at(i) == QLatin1Char('[')) {
            for (const auto& [tag, valor] : tags) {
                if (QStringView(modelo).mid(i).startsWith(tag, Qt::CaseSensitive)) {
                    r += valor;
                    i += tag.size();
                    trocou = true;
                    break;
                }
            }
        }
        // An unknown tag, or one in another letter case, is copied character by character, so
        // brackets that belong to the printer commands survive.
        if (!trocou) {
            r += modelo.at(i++);
        }
    }
    modelo = r;
    return modelo;
}

}  // namespace tools::labels
