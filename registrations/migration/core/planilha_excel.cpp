/*
 * Writes a migration grid to an Excel workbook and reads the first sheet of a workbook back into a
 * grid. Saving checks the texts, builds the workbook in a temporary file beside the target and
 * renames it over the target once it is complete. Reading goes from the workbook part through its
 * relationships to the sheet part, loads the shared strings and then streams the cells, which
 * refer to those strings by index. The bytes of a part and the number of cells are held under
 * limits that the caller gives.
 */
#include "registrations/migration/core/planilha_excel.h"

#include "platform/os/zip_leitura.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlreader.h>
#include <xlsxwriter.h>
#include <zip.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <utility>

namespace registrations {

namespace {

// Namespace of the id attribute by which a sheet element names its relationship.
const char* const kNsRelacoes =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

const QString kControle =
    QStringLiteral("A planilha contem caractere de controle nao permitido pelo Excel.");

// Tab, line feed and carriage return pass; the other characters below 0x20 are refused.
void ChecarControle(const QString& texto) {
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r')
            throw EPlanilhaMigracao(kControle);
    }
}

void ChecarXlsx(lxw_error erro) {
    if (erro != LXW_NO_ERROR)
        throw EPlanilhaMigracao(QStringLiteral("Nao foi possivel gravar a planilha Excel: %1.")
                                    .arg(QString::fromUtf8(lxw_strerror(erro))));
}

// The workbook and its temporary file, released on every path.
struct GravacaoXlsx {
    // Null once the workbook has been handed to workbook_close, which frees it even when it fails.
    lxw_workbook* livro = nullptr;
    QString temporario;
    // Set after the rename; until then the destructor deletes the temporary file.
    bool concluida = false;
    ~GravacaoXlsx() {
        // Closing comes before the removal because workbook_close writes the file, which would
        // otherwise appear again.
        if (livro)
            workbook_close(livro);  // NOLINT: a failed close leaves only the temporary file
        if (!concluida && !temporario.isEmpty())
            QFile::remove(temporario);
    }
};

// libxlsxwriter writes CR and the other control characters as _xHHHH_, as Excel does, and
// Excel reads every _xHHHH_ back as that character.
QString DecodificarEscapes(const QString& texto) {
    if (!texto.contains(QStringLiteral("_x")))
        return texto;
    QString saida;
    saida.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // An escape takes seven characters: _x000D_ has its hex digits at i + 2 to i + 5 and its
        // closing underscore at i + 6, so a shorter rest cannot match.
        if (texto.at(i) == '_' && i + 6 < texto.size() && texto.at(i + 1) == 'x' &&
            texto.at(i + 6) == '_') {
            bool ok = false;
            const uint codigo = texto.mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                saida += QChar(static_cast<char16_t>(codigo));
                // Consumes the closing underscore as well, so _x005F_x000D_ gives the literal text
                // _x000D_ and not a carriage return.
                i += 6;
                continue;
            }
        }
        saida += texto.at(i);
    }
    return saida;
}

}  // namespace

// Values are written as text, so a code such as 007 keeps its zeros. Cells beyond colunas are
// neither checked nor written, and short rows are padded with blanks.
void SalvarPlanilhaXlsx(const QString& arquivo, const QString& nomePlanilha,
                        const TPlanilhaMigracao* planilha, int colunas) {
    if (!planilha)
        throw std::invalid_argument("A planilha nao foi informada.");
    if (colunas < 1)
        throw std::out_of_range("A planilha precisa ter colunas.");
    // The texts are checked before any file is created, so a refused grid leaves nothing on disk.
    ChecarControle(nomePlanilha);
    for (int i = 0; i < planilha->GetQuantidade(); ++i) {
        const QStringList& linha = planilha->GetLinha(i);
        for (int n = 0; n < colunas && n < linha.size(); ++n)
            ChecarControle(linha.at(n));
    }

    const QFileInfo alvo(arquivo);
    GravacaoXlsx gravacao;
    {
        // The temporary file sits in the target's folder, since a rename cannot cross file
        // systems. The inner block ends before the library opens the same path, which closes this
        // handle first.
        QTemporaryFile reserva(alvo.absolutePath() + QStringLiteral("/.") + alvo.fileName() +
                               QStringLiteral(".XXXXXX"));
        // The file must outlive this object; from here on gravacao is what removes it.
        reserva.setAutoRemove(false);
        if (!reserva.open())
            throw EPlanilhaMigracao(
                QStringLiteral("Nao foi possivel criar o arquivo %1: %2.")
                    .arg(QDir::toNativeSeparators(arquivo), reserva.errorString()));
        // Recorded only after a successful open; an empty name tells the destructor that there is
        // nothing to remove.
        gravacao.temporario = reserva.fileName();
    }
    const QByteArray caminho = QFile::encodeName(gravacao.temporario);
    const QByteArray pasta = QFile::encodeName(alvo.absolutePath());
    lxw_workbook_options opcoes{};
    opcoes.constant_memory = LXW_TRUE;  // rows go straight to disk, as inline strings
    opcoes.tmpdir = const_cast<char*>(pasta.constData());
    gravacao.livro = workbook_new_opt(caminho.constData(), &opcoes);
    if (!gravacao.livro)
        throw EPlanilhaMigracao(QStringLiteral("Nao foi possivel criar o arquivo %1.")
                                    .arg(QDir::toNativeSeparators(arquivo)));
    lxw_workbook* livro = gravacao.livro;

    lxw_format* texto = workbook_add_format(livro);
    format_set_num_format_index(texto, 49);
    format_set_font_name(texto, "Calibri");
    format_set_font_size(texto, 10);
    lxw_format* cabecalho = workbook_add_format(livro);
    format_set_num_format_index(cabecalho, 49);
    format_set_font_name(cabecalho, "Calibri");
    format_set_font_size(cabecalho, 10);
    format_set_bold(cabecalho);
    format_set_pattern(cabecalho, LXW_PATTERN_SOLID);
    format_set_fg_color(cabecalho, 0xD9EAF7);

    const QByteArray nome = nomePlanilha.toUtf8();
    // The name is checked on its own because workbook_add_worksheet reports a failure only as
    // null, without the reason.
    lxw_error erroNome = workbook_validate_sheet_name(livro, nome.constData());
    ChecarXlsx(erroNome);
    lxw_worksheet* folha = workbook_add_worksheet(livro, nome.constData());
    if (!folha)
        ChecarXlsx(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);

    // Covers at least the three top rows and adds 200 blank ones: an empty grid gives 203 rows, a
    // grid of 10 rows gives 210.
    const int linhas = std::max(planilha->GetQuantidade(), 3) + 200;
    // The library adds Excel's cell padding to the width it is given; 135/7 comes out as the
    // stored width 20 of the original templates.
    ChecarXlsx(
        worksheet_set_column(folha, 0, static_cast<lxw_col_t>(colunas - 1), 135.0 / 7.0, texto));
    worksheet_set_default_row(folha, 18, LXW_FALSE);
    // Keeps the first three rows in view. The third, index 2, is the header row, where the filter
    // range below also starts.
    worksheet_freeze_panes(folha, 3, 0);
    ChecarXlsx(worksheet_autofilter(folha, 2, 0, static_cast<lxw_row_t>(linhas - 1),
                                    static_cast<lxw_col_t>(colunas - 1)));
    // With constant_memory a row is flushed once a later one begins, so the cells must be written
    // row by row from the top; swapping the two loops would lose cells.
    for (int k = 0; k < linhas; ++k) {
        // Past the last grid row this is null, and the cells become blanks that still carry the
        // text format.
        const QStringList* linha = k < planilha->GetQuantidade() ? &planilha->GetLinha(k) : nullptr;
        lxw_format* estilo = k == 2 ? cabecalho : texto;
        for (int n = 0; n < colunas; ++n) {
            const auto r = static_cast<lxw_row_t>(k);
            const auto c = static_cast<lxw_col_t>(n);
            if (linha && n < linha->size() && !linha->at(n).isEmpty()) {
                const QByteArray valor = linha->at(n).toUtf8();
                ChecarXlsx(worksheet_write_string(folha, r, c, valor.constData(), estilo));
            } else {
                ChecarXlsx(worksheet_write_blank(folha, r, c, estilo));
            }
        }
    }

    lxw_workbook* fechar = gravacao.livro;
    // Cleared before the close, so that the destructor does not close the workbook a second time
    // when ChecarXlsx throws.
    gravacao.livro = nullptr;
    ChecarXlsx(workbook_close(fechar));
    std::error_code erro;
    // The close above completes the file, so the rename has to follow it. Until this point an
    // existing target keeps its old content.
    std::filesystem::rename(caminho.constData(),
                            QFile::encodeName(alvo.absoluteFilePath()).constData(), erro);
    if (erro)
        throw EPlanilhaMigracao(
            QStringLiteral("Nao foi possivel gravar o arquivo %1: %2.")
                .arg(QDir::toNativeSeparators(arquivo), QString::fromStdString(erro.message())));
    gravacao.concluida = true;
}

// ---- reading ----

namespace {

bool TemParte(zip_t* z, const QString& nome) {
    return zip_name_locate(z, nome.toUtf8().constData(), 0) >= 0;
}

// 5000000 -> "5.000.000"
QString Milhares(qint64 valor) {
    QString numero = QString::number(valor);
    // Works from the right so that the positions still to come stay valid: 5000000 becomes
    // 5000.000 at i = 4 and 5.000.000 at i = 1.
    for (qsizetype i = numero.size() - 3; i > 0; i -= 3)
        numero.insert(i, '.');
    return numero;
}

// Returns the inflated bytes, or throws when the part is absent, unreadable or larger than the
// limit; a part of exactly limiteBytes passes.
QByteArray LerParte(zip_t* z, const QString& nome, qint64 limiteBytes) {
    const zip_int64_t indice = zip_name_locate(z, nome.toUtf8().constData(), 0);
    if (indice < 0)
        throw EPlanilhaMigracao(QStringLiteral("O arquivo Excel nao contem %1.").arg(nome));
    const QString limite =
        QStringLiteral("A parte %1 do arquivo Excel excede o limite de %2 bytes.")
            .arg(nome, Milhares(limiteBytes));
    zip_stat_t st;
    zip_stat_init(&st);
    // Refuses by the declared size before anything is inflated; when the archive gives no size,
    // the count in the loop below still applies.
    if (zip_stat_index(z, static_cast<zip_uint64_t>(indice), 0, &st) == 0 &&
        (st.valid & ZIP_STAT_SIZE) && st.size > static_cast<zip_uint64_t>(limiteBytes))
        throw EPlanilhaMigracao(limite);
    zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(indice), 0);
    if (!f)
        throw EPlanilhaMigracao(QStringLiteral("Nao foi possivel ler %1 do arquivo Excel: %2.")
                                    .arg(nome, QString::fromUtf8(zip_strerror(z))));
    QByteArray dados;
    char bloco[65536];
    for (;;) {
        const zip_int64_t lidos = zip_fread(f, bloco, sizeof bloco);
        if (lidos < 0) {
            // The reason is copied before zip_fclose frees the handle that holds it.
            const QString motivo = QString::fromUtf8(zip_file_strerror(f));
            zip_fclose(f);
            throw EPlanilhaMigracao(
                QStringLiteral("Nao foi possivel ler %1 do arquivo Excel: %2.").arg(nome, motivo));
        }
        if (lidos == 0)
            break;
        // The size in the directory is not trusted: the inflated bytes themselves are counted.
        if (dados.size() + lidos > limiteBytes) {
            zip_fclose(f);
            throw EPlanilhaMigracao(limite);
        }
        dados.append(bloco, static_cast<qsizetype>(lidos));
    }
    zip_fclose(f);
    return dados;
}

// No workbook part carries a document type declaration; refusing one (and any entity
// declaration) before parsing keeps entity expansion and external loading out entirely.
void RecusarDTD(const QByteArray& dados, const QString& nome) {
    // A plain byte search, so the two markers are refused even inside a comment or a CDATA
    // section.
    if (dados.contains("<!DOCTYPE") || dados.contains("<!ENTITY"))
        throw EPlanilhaMigracao(
            QStringLiteral("O arquivo Excel possui XML recusado em %1: DOCTYPE e declaracoes de "
                           "entidade nao sao aceitos.")
                .arg(nome));
}

// NOERROR and NOWARNING keep libxml2 from printing; ErroXml puts its last error into the exception
// instead. NONET bars network access.
const int kOpcoesXml = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                       XML_PARSE_BIG_LINES | XML_PARSE_COMPACT;

QString ErroXml(const QString& nome, const xmlError* erro) {
    const QString motivo = erro && erro->message ? QString::fromUtf8(erro->message).trimmed()
                                                 : QStringLiteral("XML malformado");
    return QStringLiteral("O arquivo Excel possui XML invalido em %1: %2.").arg(nome, motivo);
}

// Frees the tree on every path, so CarregarDom can store the pointer before checking it.
struct Documento {
    xmlDocPtr doc = nullptr;
    ~Documento() {
        if (doc)
            xmlFreeDoc(doc);
    }
};

// Holds a whole part as a tree, which suits the workbook and its relationships; the strings and
// the sheet go through Leitor.
void CarregarDom(zip_t* z, const QString& nome, Documento& d, qint64 limite) {
    const QByteArray dados = LerParte(z, nome, limite);
    RecusarDTD(dados, nome);
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt)
        throw EPlanilhaMigracao(QStringLiteral("Nao foi possivel preparar o leitor XML."));
    d.doc = xmlCtxtReadMemory(ctxt, dados.constData(), static_cast<int>(dados.size()), nullptr,
                              "UTF-8", kOpcoesXml);
    if (!d.doc || !ctxt->wellFormed) {
        // The message is built before the context is freed, as the error record belongs to the
        // context.
        const QString msg = ErroXml(nome, xmlCtxtGetLastError(ctxt));
        xmlFreeParserCtxt(ctxt);
        throw EPlanilhaMigracao(msg);
    }
    xmlFreeParserCtxt(ctxt);
}

// The callers pass names without their prefix, so x:sheet matches sheet as well. A null name
// matches nothing.
bool MesmoNome(const xmlChar* nome, const char* esperado) {
    return nome && QString::fromUtf8(reinterpret_cast<const char*>(nome))
                           .compare(QLatin1String(esperado), Qt::CaseInsensitive) == 0;
}

// Looks at direct children only. A null parent gives null, which lets calls be nested without a
// check between them.
xmlNodePtr Filho(xmlNodePtr pai, const char* nome) {
    for (xmlNodePtr n = pai ? pai->children : nullptr; n; n = n->next) {
        if (n->type == XML_ELEMENT_NODE && MesmoNome(n->name, nome))
            return n;
    }
    return nullptr;
}

// Without ns only an attribute outside any namespace matches. A missing attribute and an empty one
// both come back as an empty text.
QString Atributo(xmlNodePtr no, const char* nome, const char* ns = nullptr) {
    xmlChar* v =
        ns ? xmlGetNsProp(no, BAD_CAST nome, BAD_CAST ns) : xmlGetNoNsProp(no, BAD_CAST nome);
    if (!v)
        return {};
    QString s = QString::fromUtf8(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return s;
}

// Targets are relative to the xl folder: worksheets/sheet1.xml becomes xl/worksheets/sheet1.xml,
// and so does ../xl/worksheets/sheet1.xml. A leading slash means the archive root and is dropped,
// since entry names do not start with one.
QString ResolverAlvo(QString alvo) {
    alvo.replace('\\', '/');
    if (alvo.startsWith('/'))
        return alvo.mid(1);
    QStringList partes{QStringLiteral("xl")};
    for (const QString& seg : alvo.split('/')) {
        if (seg.isEmpty() || seg == QStringLiteral("."))
            continue;
        if (seg == QStringLiteral("..")) {
            // Steps above the root are ignored rather than refused.
            if (!partes.isEmpty())
                partes.removeLast();
            continue;
        }
        partes << seg;
    }
    return partes.join('/');
}

// The first sheet is the first one in the workbook's list, whatever its part is called; the
// relationship with the same id leads to that part.
QString PrimeiraPlanilha(zip_t* z, const TLimitesLeituraXlsx& lim) {
    Documento livro;
    Documento relacoes;
    CarregarDom(z, QStringLiteral("xl/workbook.xml"), livro, lim.BytesParte);
    CarregarDom(z, QStringLiteral("xl/_rels/workbook.xml.rels"), relacoes, lim.BytesParte);
    xmlNodePtr sheet = Filho(Filho(xmlDocGetRootElement(livro.doc), "sheets"), "sheet");
    if (!sheet)
        throw EPlanilhaMigracao(QStringLiteral("O arquivo Excel nao possui planilhas."));
    const QString id = Atributo(sheet, "id", kNsRelacoes);
    xmlNodePtr raiz = xmlDocGetRootElement(relacoes.doc);
    // Relationships is normally the root itself; then nothing is found here and raiz stays as it
    // is.
    if (xmlNodePtr interno = Filho(raiz, "Relationships"))
        raiz = interno;
    for (xmlNodePtr n = raiz ? raiz->children : nullptr; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE || !MesmoNome(n->name, "Relationship"))
            continue;
        if (Atributo(n, "Id") != id)
            continue;
        const QString alvo = Atributo(n, "Target");
        const QString parte = ResolverAlvo(alvo);
        if (!TemParte(z, parte))
            throw EPlanilhaMigracao(
                QStringLiteral("A planilha Excel referenciada (%1) nao foi encontrada.").arg(alvo));
        return parte;
    }
    throw EPlanilhaMigracao(
        QStringLiteral("Nao foi possivel localizar a primeira planilha do arquivo Excel."));
}

QString MensagemLimiteCelulas(qsizetype limite) {
    return QStringLiteral("A planilha Excel excede o limite de %1 celulas.").arg(Milhares(limite));
}

// The large parts (shared strings, the sheet) are walked as a stream, never held as a tree.
class Leitor {
public:
    // The reader streams from the bytes without copying them: they are kept here.
    Leitor(QByteArray dados, const QString& nome) : dados_(std::move(dados)), nome_(nome) {
        // Works on the member, as the parameter has been moved from.
        RecusarDTD(dados_, nome);
        r_ = xmlReaderForMemory(dados_.constData(), static_cast<int>(dados_.size()), nullptr,
                                "UTF-8", kOpcoesXml);
        if (!r_)
            throw EPlanilhaMigracao(QStringLiteral("Nao foi possivel preparar o leitor XML."));
    }
    // Runs before dados_ is destroyed, so the reader does not outlast the bytes it points into.
    ~Leitor() { xmlFreeTextReader(r_); }
    Leitor(const Leitor&) = delete;
    Leitor& operator=(const Leitor&) = delete;

    // False at the end of the document; a negative result from the library is an error in the XML
    // and is thrown.
    bool Proximo() {
        const int ret = xmlTextReaderRead(r_);
        if (ret < 0)
            throw EPlanilhaMigracao(ErroXml(nome_, xmlGetLastError()));
        return ret == 1;
    }
    int Tipo() const { return xmlTextReaderNodeType(r_); }
    int Profundidade() const { return xmlTextReaderDepth(r_); }
    // A self-closed element brings no end event, so a loop that waits for Fim must not be entered
    // on one: it would run on into the following elements.
    bool Vazio() const { return xmlTextReaderIsEmptyElement(r_) == 1; }
    bool Elemento(const char* nome) const {
        return Tipo() == XML_READER_TYPE_ELEMENT &&
               MesmoNome(xmlTextReaderConstLocalName(r_), nome);
    }
    // A start and its end have the same depth, so the depth taken at the start finds the matching
    // end past nested elements of the same name.
    bool Fim(int profundidade) const {
        return Tipo() == XML_READER_TYPE_END_ELEMENT && Profundidade() == profundidade;
    }
    QString Atrib(const char* nome) const {
        xmlChar* v = xmlTextReaderGetAttribute(r_, BAD_CAST nome);
        if (!v)
            return {};
        QString s = QString::fromUtf8(reinterpret_cast<const char*>(v));
        xmlFree(v);
        return s;
    }
    bool TemAtrib(const char* nome) const {
        xmlChar* v = xmlTextReaderGetAttribute(r_, BAD_CAST nome);
        if (!v)
            return false;
        xmlFree(v);
        return true;
    }
    // Whitespace nodes count as text, so a cell that holds only spaces keeps them.
    bool Texto() const {
        const int t = Tipo();
        return t == XML_READER_TYPE_TEXT || t == XML_READER_TYPE_CDATA ||
               t == XML_READER_TYPE_SIGNIFICANT_WHITESPACE || t == XML_READER_TYPE_WHITESPACE;
    }
    QString Valor() const {
        return QString::fromUtf8(reinterpret_cast<const char*>(xmlTextReaderConstValue(r_)));
    }
    // Skips the rest of the element the reader stands on.
    void Pular() {
        if (Tipo() != XML_READER_TYPE_ELEMENT || Vazio())
            return;
        const int d = Profundidade();
        // Stops on the end tag itself; the caller's next Proximo moves past it.
        while (Proximo() && !Fim(d)) {
        }
    }
    // From an element start: the joined text of every element named t below it (tNomes) or
    // of every text below it.
    QString TextoAbaixo(bool soT) {
        if (Vazio())
            return {};
        const int d = Profundidade();
        QString texto;
        // Depths of the t elements still open; with soT, text counts only while there is one. Two
        // formatted runs with A and B in their t elements give AB, and the indentation between
        // them is left out.
        std::vector<int> abertos;
        while (Proximo() && !Fim(d)) {
            // A self-closed t is not pushed, as no end event would pop it.
            if (Elemento("t") && !Vazio()) {
                abertos.push_back(Profundidade());
            } else if (Tipo() == XML_READER_TYPE_END_ELEMENT && !abertos.empty() &&
                       abertos.back() == Profundidade()) {
                abertos.pop_back();
            } else if (Texto() && (!soT || !abertos.empty())) {
                texto += Valor();
            }
        }
        return texto;
    }

private:
    // Must stay unchanged while r_ lives.
    QByteArray dados_;
    xmlTextReaderPtr r_ = nullptr;
    QString nome_;
};

QStringList TextosCompartilhados(zip_t* z, const TLimitesLeituraXlsx& lim) {
    const QString nome = QStringLiteral("xl/sharedStrings.xml");
    QStringList textos;
    // The part is optional: a workbook with only numbers or inline strings can do without it.
    if (!TemParte(z, nome))
        return textos;
    Leitor l(LerParte(z, nome, lim.BytesParte), nome);
    while (l.Proximo()) {
        if (l.Profundidade() == 1 && l.Elemento("si")) {
            // An empty entry is appended too, because cells refer to a text by its position and a
            // gap would shift the later ones.
            textos << DecodificarEscapes(l.TextoAbaixo(true));
            if (textos.size() > lim.Celulas)
                throw EPlanilhaMigracao(MensagemLimiteCelulas(lim.Celulas));
        } else if (l.Profundidade() == 1) {
            l.Pular();
        }
    }
    return textos;
}

// Reads the leading letters as a base 26 number with A as 1: AB12 gives 1 * 26 + 2 = 28, and XFD
// gives 16384, the last column. A reference without leading letters gives 0.
int ColunaDaReferencia(const QString& ref) {
    int coluna = 0;
    for (QChar c : ref) {
        const char16_t u = c.toUpper().unicode();
        if (u < 'A' || u > 'Z')
            break;
        coluna = coluna * 26 + (u - 'A' + 1);
        // Ends a long run of letters before the int can overflow; the value is already out of
        // range and LerCelula refuses it.
        if (coluna > 16384)
            break;
    }
    return coluna;
}

// Reads one c element into the grid. Unlike a row without a number, a cell without a reference is
// refused and not placed after the one before it.
void LerCelula(Leitor& l, TPlanilhaMigracao& grade, int linha, const QStringList& textos,
               const TLimitesLeituraXlsx& lim) {
    const bool temRef = l.TemAtrib("r");
    const QString ref = l.Atrib("r");
    const int coluna = temRef ? ColunaDaReferencia(ref) : 0;
    if (coluna < 1 || coluna > 16384)
        throw EPlanilhaMigracao(
            QStringLiteral("Referencia de celula Excel invalida: %1.").arg(ref));
    const QString tipo = l.Atrib("t");
    const bool inline_ = tipo.compare(QStringLiteral("inlineStr"), Qt::CaseInsensitive) == 0;
    QString valor;
    bool temV = false;
    bool achou = false;
    if (!l.Vazio()) {
        const int d = l.Profundidade();
        while (l.Proximo() && !l.Fim(d)) {
            if (l.Tipo() != XML_READER_TYPE_ELEMENT || l.Profundidade() != d + 1)
                continue;
            if (!achou && inline_ && l.Elemento("is")) {
                // SalvarPlanilhaXlsx has its texts stored as inline strings, so its own files are
                // read back along this branch.
                valor = DecodificarEscapes(l.TextoAbaixo(true));
                achou = true;
            } else if (!achou && !inline_ && l.Elemento("v")) {
                valor = l.TextoAbaixo(false);
                achou = temV = true;
            } else {
                // Passes over whatever is not the value, such as a formula; the grid gets the
                // formula's stored result from v.
                l.Pular();
            }
        }
    }
    bool numerica = false;
    if (!inline_) {
        if (!temV) {
            valor.clear();
        } else if (tipo.compare(QStringLiteral("s"), Qt::CaseInsensitive) == 0) {
            bool ok = false;
            // A position in the shared strings: with 3 texts, 0 to 2 are valid.
            const int indice = valor.trimmed().toInt(&ok);
            if (!ok || indice < 0 || indice >= textos.size())
                throw EPlanilhaMigracao(
                    QStringLiteral("O arquivo Excel possui referencia de texto invalida (%1).")
                        .arg(valor));
            valor = textos.at(indice);
        } else if (tipo.compare(QStringLiteral("b"), Qt::CaseInsensitive) == 0) {
            // Booleans become S or N, and N is the letter that the row readers take as no.
            valor = valor == QStringLiteral("1") ? QStringLiteral("S") : QStringLiteral("N");
        } else {
            // A cell without a type is a number. Other types, such as str for the text result of a
            // formula, keep their value but are not marked numeric.
            numerica =
                tipo.isEmpty() || tipo.compare(QStringLiteral("n"), Qt::CaseInsensitive) == 0;
        }
    }
    const qsizetype antes = grade.QuantidadeCelulas();
    const qsizetype tamanho = grade.GetLinha(linha).size();
    // Counts the cells the row would gain and not just this one: a lone cell in column 16384 of an
    // empty row costs 16384. The check precedes DefinirCelula, so a refused cell does not make the
    // grid grow.
    if (coluna > tamanho && antes + (coluna - tamanho) > lim.Celulas)
        throw EPlanilhaMigracao(MensagemLimiteCelulas(lim.Celulas));
    grade.DefinirCelula(linha, coluna - 1, valor, numerica);
}

// Works by depth: the root is 0, sheetData 1, row 2 and c 3. Other elements on these levels are
// skipped whole, and nothing after sheetData is read.
void LerFolha(zip_t* z, const QString& parte, const QStringList& textos, TPlanilhaMigracao& grade,
              const TLimitesLeituraXlsx& lim) {
    Leitor l(LerParte(z, parte, lim.BytesParte), parte);
    bool achou = false;
    while (!achou && l.Proximo()) {
        if (l.Tipo() != XML_READER_TYPE_ELEMENT || l.Profundidade() != 1)
            continue;
        if (!l.Elemento("sheetData")) {
            l.Pular();
            continue;
        }
        achou = true;
        // A self-closed sheetData is a sheet without rows and not an error, since achou is already
        // set.
        if (l.Vazio())
            break;
        int numero = 0;
        while (l.Proximo() && !l.Fim(1)) {
            if (l.Tipo() != XML_READER_TYPE_ELEMENT || l.Profundidade() != 2)
                continue;
            if (!l.Elemento("row")) {
                l.Pular();
                continue;
            }
            bool ok = false;
            const int lido = l.Atrib("r").toInt(&ok);
            // A row without a readable number follows the one before it: 6 after row 5, and 1 at
            // the start.
            numero = ok ? lido : numero + 1;
            if (numero < 1 || numero > 1000000)
                throw EPlanilhaMigracao(
                    QStringLiteral("A planilha Excel possui numero de linha invalido."));
            // Fills gaps so that grid indexes keep matching sheet rows: row 5 after row 2 adds
            // rows 3, 4 and 5.
            while (grade.GetQuantidade() < numero)
                grade.AdicionarLinha();
            // Comes after the fill, so a row without cells still takes its place in the grid.
            if (l.Vazio())
                continue;
            while (l.Proximo() && !l.Fim(2)) {
                if (l.Tipo() != XML_READER_TYPE_ELEMENT || l.Profundidade() != 3)
                    continue;
                if (l.Elemento("c"))
                    LerCelula(l, grade, numero - 1, textos, lim);
                else
                    l.Pular();
            }
        }
    }
    // Reached when the sheet has no sheetData element at all.
    if (!achou)
        throw EPlanilhaMigracao(QStringLiteral("A primeira planilha do arquivo Excel esta vazia."));
}

}  // namespace

std::unique_ptr<TPlanilhaMigracao> LerPlanilhaXlsx(const QString& arquivo,
                                                   const TLimitesLeituraXlsx& lim) {
    // Can be repeated at each read, as libxml2 initialises itself only once.
    xmlInitParser();
    auto grade = std::make_unique<TPlanilhaMigracao>();
    platform::os::TZipLeitura zip;
    QString motivo;
    if (!zip.Abrir(arquivo, motivo)) {
        throw EPlanilhaMigracao(QStringLiteral("Nao foi possivel abrir o arquivo Excel %1: %2.")
                                    .arg(QDir::toNativeSeparators(arquivo), motivo));
    }
    const QString parte = PrimeiraPlanilha(zip.Zip(), lim);
    // The strings must be complete before LerFolha runs, because LerCelula checks each index
    // against them.
    const QStringList textos = TextosCompartilhados(zip.Zip(), lim);
    LerFolha(zip.Zip(), parte, textos, *grade, lim);
    return grade;
}

}  // namespace registrations
