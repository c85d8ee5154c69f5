/*
 * Reads stock counts from a folder of collector files, either plain text or XML data packets, and
 * adds them up per product. LerArquivosInventario drives the reading: a file becomes records in
 * FTemp, and the valid ones are summed into FDados by Consolidar. Text lines whose code is not
 * found wait in FPendencias until ResolverPendencia gives them a product; rejected lines leave a
 * message in FCodigosNaoCadastrados, and FResumo counts lines by outcome. The progress callback
 * can cancel along the way. Contagens hands out the totals, which nothing here writes to storage.
 */
#include "products/inventory/core/importacao_coletor.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/fxutil/windows1252.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

namespace products {

namespace {

// No network access, and no error or warning output from libxml2: a malformed file shows up as a
// null document.
const int kOpcoesXml = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// Numbers of the messages as the Brazilian settings write "%g".
QString NumeroG(double v) {
    return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

bool QuantidadeValida(double q) {
    // Both limits are excluded, so 0 and 9999 are invalid. A NaN fails both comparisons and is
    // invalid too.
    return q > 0 && q < 9999;
}

// A missing attribute gives an empty string. xmlGetProp returns a copy that the caller must free.
QString Atributo(xmlNodePtr no, const char* nome) {
    xmlChar* v = xmlGetProp(no, reinterpret_cast<const xmlChar*>(nome));
    if (!v)
        return {};
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return s;
}

// Returns null for a null node, so calls can be nested along a path and a gap at any level ends as
// null.
xmlNodePtr Filho(xmlNodePtr no, const char* nome) {
    for (xmlNodePtr c = no ? no->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrcmp(c->name, BAD_CAST nome) == 0)
            return c;
    return nullptr;
}

// The storage writes dates as yyyymmdd, date-times as yyyymmddThh:nn:sszzz.
QDate DataPDV(const QString& s) {
    return QDate::fromString(s.left(8), QStringLiteral("yyyyMMdd"));
}

// The bytes of a file of at most kTamanhoMaximoArquivoColetor bytes.
QByteArray LerArquivoLimitado(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw ELeituraInventario(f.errorString());
    // One byte more than the limit is enough to detect an oversized file without loading it all.
    QByteArray bytes = f.read(kTamanhoMaximoArquivoColetor + 1);
    if (bytes.size() > kTamanhoMaximoArquivoColetor)
        throw ELeituraInventario(
            QStringLiteral(
                "O arquivo tem mais de %1 MB, o tamanho máximo de um arquivo do coletor.")
                .arg(kTamanhoMaximoArquivoColetor / (1024 * 1024)));
    return bytes;
}

}  // namespace

void TResumoImportacaoInventario::ResolverPendente() {
    if (FPendentes == 0)
        throw framework::EInvalidOpException(
            QStringLiteral("Não há linha pendente para resolver."));
    --FPendentes;
    ++FPreparadas;
}

// With a comma present, dots are thousands marks and are dropped: "1.234,5" gives 1234.5. Without
// one, a dot is the decimal mark: "1.234" gives 1.234, not a thousand. The 0 for unreadable text
// fails QuantidadeValida, so such a line is rejected later.
double LerQuantidadeColetor(const QString& Texto) {
    QString t = Texto.trimmed();
    if (!t.contains(QLatin1Char(',')))
        t.replace(QLatin1Char('.'), QLatin1Char(','));
    else
        t.remove(QLatin1Char('.'));
    // "," is the decimal mark; a text that does not convert gives 0.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0;
}

// Splits at blanks or semicolons, with double quotes protecting both: 789;2,5 and 789 2,5 give the
// same two fields, and "A B";3 gives A B and 3. Blanks around a semicolon belong to the separator.
QStringList DividirLinhaColetor(const QString& Linha) {
    QStringList campos;
    const int n = int(Linha.size());
    // NUL counts as a blank: every step moves forward, whatever the line holds.
    auto branco = [&](int i) { return i < n && Linha.at(i) <= QLatin1Char(' '); };
    int p = 0;
    while (branco(p))
        ++p;
    while (p < n) {
        QString campo;
        if (Linha.at(p) == QLatin1Char('"')) {
            ++p;
            while (p < n) {
                if (Linha.at(p) == QLatin1Char('"')) {
                    // A doubled quote inside a quoted field stands for one quote; a single one
                    // closes the field. A field left open runs to the end of the line.
                    if (p + 1 < n && Linha.at(p + 1) == QLatin1Char('"')) {
                        campo += QLatin1Char('"');
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                campo += Linha.at(p++);
            }
        } else {
            const int inicio = p;
            // Takes nothing when a semicolon stands at p, as in ";5": the empty field is kept and
            // the semicolon is consumed below, so the loop still advances.
            while (p < n && Linha.at(p) > QLatin1Char(' ') && Linha.at(p) != QLatin1Char(';'))
                ++p;
            campo = Linha.mid(inicio, p - inicio);
        }
        campos.append(campo);
        while (branco(p))
            ++p;
        if (p < n && Linha.at(p) == QLatin1Char(';')) {
            // A semicolon as the very last character announces one more, empty field: "789;" gives
            // two.
            if (p + 1 == n)
                campos.append(QString());
            do {
                ++p;
            } while (branco(p));
        }
    }
    return campos;
}

// Digits and Latin letters in UTF-16 have one zero byte per unit, which plain single-byte text
// does not. "12;3" in little-endian has a zero second byte in 4 units of 4, and 8 > 4 gives true.
// At most the first 4096 bytes are sampled.
bool PareceUtf16SemMarca(const QByteArray& Bytes) {
    const qsizetype unidades = std::min<qsizetype>(Bytes.size(), 4096) / 2;
    if (unidades == 0)
        return false;
    qsizetype le = 0, be = 0;
    for (qsizetype i = 0; i < unidades; ++i) {
        const char a = Bytes.at(2 * i), b = Bytes.at(2 * i + 1);
        if (a != 0 && b == 0)
            ++le;
        else if (a == 0 && b != 0)
            ++be;
    }
    return 2 * le > unidades || 2 * be > unidades;
}

// A byte-order mark picks the decoder and is cut off, so that it does not end up in the first
// field. Without a mark the bytes are taken as Windows-1252, unless they look like UTF-16, which
// would fill the lines with NULs.
QStringList LerLinhasTexto(const QByteArray& Bytes) {
    QString texto;
    if (Bytes.startsWith("\xEF\xBB\xBF")) {
        texto = QString::fromUtf8(Bytes.mid(3));
    } else if (Bytes.startsWith("\xFF\xFE") || Bytes.startsWith("\xFE\xFF")) {
        QStringDecoder d(Bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                      : QStringConverter::Utf16BE);
        texto = d.decode(Bytes.mid(2));
    } else if (PareceUtf16SemMarca(Bytes)) {
        throw ELeituraInventario(QStringLiteral(
            "O arquivo está em UTF-16 sem marca de ordem de bytes e não pode ser lido. Salve-o "
            "como texto ANSI ou UTF-8 e repita a leitura."));
    } else {
        texto = platform::fxutil::DeWindows1252(Bytes);
    }
    QStringList linhas;
    QString atual;
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        // CR, LF and CR LF each end one line. Empty lines are kept, so that index plus 1 is the
        // line number shown in messages.
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            linhas.append(atual);
            atual.clear();
            if (c == QLatin1Char('\r') && i + 1 < texto.size() &&
                texto.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            atual += c;
        }
    }
    // A last line without a line end still counts; a final line end adds no extra entry.
    if (!atual.isEmpty())
        linhas.append(atual);
    return linhas;
}

QVector<TRegistroColetor> LerArquivoPDV(const QByteArray& Bytes) {
    // A count file never carries a document type or entities: refused before parsing, so
    // nothing is expanded or fetched.
    if (Bytes.contains("<!DOCTYPE") || Bytes.contains("<!ENTITY"))
        throw ELeituraInventario(QStringLiteral("O arquivo não está no formato de dados do PDV."));
    xmlDocPtr doc =
        xmlReadMemory(Bytes.constData(), int(Bytes.size()), nullptr, nullptr, kOpcoesXml);
    if (!doc)
        throw ELeituraInventario(QStringLiteral("O arquivo não está no formato de dados do PDV."));
    QVector<TRegistroColetor> registros;
    // The libxml2 tree has no destructor, so the document is freed by hand on both ways out.
    try {
        xmlNodePtr raiz = xmlDocGetRootElement(doc);
        if (!raiz || xmlStrcmp(raiz->name, BAD_CAST "DATAPACKET") != 0)
            throw ELeituraInventario(
                QStringLiteral("O arquivo não está no formato de dados do PDV."));
        QStringList campos;
        // If METADATA, FIELDS or FIELD is missing the loop does not run, and the check below
        // reports PROD_CODIGO as not found.
        for (xmlNodePtr f = Filho(Filho(Filho(raiz, "METADATA"), "FIELDS"), "FIELD"); f;
             f = f->next)
            if (f->type == XML_ELEMENT_NODE)
                campos.append(Atributo(f, "attrname").toUpper());
        // Checked before the rows are read: an absent column would otherwise pass as zeros.
        for (const char* nome :
             {"PROD_CODIGO", "PROD_QUANTIDADE", "PROD_LOTE", "PROD_OPERADOR", "PROD_DATA"})
            if (!campos.contains(QString::fromLatin1(nome)))
                throw ELeituraInventario(QStringLiteral("Campo %1 não encontrado no arquivo.")
                                             .arg(QString::fromLatin1(nome)));
        for (xmlNodePtr r = Filho(Filho(raiz, "ROWDATA"), "ROW"); r; r = r->next) {
            if (r->type != XML_ELEMENT_NODE)
                continue;
            TRegistroColetor reg;
            // Text that is not a number becomes 0 instead of stopping the file;
            // LerArquivosInventario then rejects that single record.
            reg.Produto = Atributo(r, "PROD_CODIGO").toInt();
            reg.Quantidade = Atributo(r, "PROD_QUANTIDADE").toDouble();
            reg.Lote = Atributo(r, "PROD_LOTE").toInt();
            reg.Operador = Atributo(r, "PROD_OPERADOR").toInt();
            reg.Data = DataPDV(Atributo(r, "PROD_DATA"));
            registros.append(reg);
        }
    } catch (...) {
        xmlFreeDoc(doc);
        throw;
    }
    xmlFreeDoc(doc);
    return registros;
}

QString TImportacaoColetor::MensagemSemPasta() {
    return QStringLiteral("Informe o diretório onde se encontram os arquivos!");
}

QString TImportacaoColetor::MensagemNenhumArquivo() {
    return QStringLiteral("Não foram encontrados arquivos de inventário no diretório informado!");
}

// Returns false when the callback asks to stop. FLeituraCancelada then tells a cancelled reading
// from a failed one, as both end with false. Without a callback the work goes on.
bool TImportacaoColetor::Etapa(const QString& etapa, const QString& mensagem, int total,
                               int posicao) {
    if (FEtapa && !FEtapa(etapa, mensagem, total, posicao)) {
        FLeituraCancelada = true;
        return false;
    }
    return true;
}

// Returns false only when cancelled; a file that is unreadable or over the limits throws. A line
// that is processed ends in exactly one count of FResumo: prepared, pending or rejected.
bool TImportacaoColetor::LerArquivoColetor(const QString& Caminho) {
    FTemp.clear();
    const QStringList linhas = LerLinhasTexto(LerArquivoLimitado(Caminho));
    if (linhas.size() > kLinhasMaximasArquivoColetor)
        throw ELeituraInventario(
            QStringLiteral("O arquivo tem mais de %1 linhas, o máximo de um arquivo do coletor.")
                .arg(kLinhasMaximasArquivoColetor));
    const QString nome = QFileInfo(Caminho).fileName();
    for (int i = 0; i < linhas.size(); ++i) {
        const int numero = i + 1;
        const QString& linha = linhas.at(i);
        if (!Etapa(QStringLiteral("Leitura do coletor"), nome, int(linhas.size()), numero))
            return false;
        // A NUL comes from a binary file or a wrong encoding, never from a count.
        if (linha.contains(QChar())) {
            ++FResumo.FRejeitadas;
            FCodigosNaoCadastrados.append(
                QStringLiteral("Linha com caractere nulo: %1, linha %2").arg(nome).arg(numero));
            continue;
        }
        const QStringList campos = DividirLinhaColetor(linha);
        // A blank line has no fields and is rejected here as well.
        if (campos.size() != 2) {
            ++FResumo.FRejeitadas;
            FCodigosNaoCadastrados.append(
                QStringLiteral("LINHA INVÁLIDA").leftJustified(25) +
                QStringLiteral(" - Arquivo: ") + nome.rightJustified(25) +
                QStringLiteral(" Linha: ") + QString::number(numero).rightJustified(5) +
                QStringLiteral(" Conteúdo: ") + linha + QStringLiteral(" "));
            continue;
        }
        const QString codigo = campos.at(0).trimmed();
        const double quantidade = LerQuantidadeColetor(campos.at(1));
        // A result of 0 counts as not found; an empty code is not looked up.
        const int produto = codigo.isEmpty() ? 0 : FLocalizar(codigo);
        if (produto == 0) {
            // A line can wait for a product only if its quantity is usable; otherwise it is
            // rejected at once.
            if (!codigo.isEmpty() && QuantidadeValida(quantidade)) {
                FPendencias.append({nome, codigo, numero, quantidade});
                ++FResumo.FPendentes;
            } else {
                ++FResumo.FRejeitadas;
                FCodigosNaoCadastrados.append(QStringLiteral("Linha inválida: %1, linha %2, %3")
                                                  .arg(nome)
                                                  .arg(numero)
                                                  .arg(linha));
            }
            continue;
        }
        if (QuantidadeValida(quantidade)) {
            ++FResumo.FPreparadas;
        } else {
            ++FResumo.FRejeitadas;
            FCodigosNaoCadastrados.append(QStringLiteral("Quantidade inválida: %1, linha %2, %3")
                                              .arg(nome)
                                              .arg(numero)
                                              .arg(linha));
        }
        // Appended even with an invalid quantity: the caller filters it out without counting it
        // again. The line holds just a code and a quantity, so the other values are fixed.
        FTemp.append({produto, quantidade, 1, 1, QDate::currentDate()});
    }
    return true;
}

// Keeps one entry per product: counts of 2 and 3 for the same product give 5. The other values
// remain those of the first record.
void TImportacaoColetor::Consolidar(const TRegistroColetor& r) {
    auto it = FDados.find(r.Produto);
    if (it != FDados.end())
        it->Quantidade += r.Quantidade;
    else
        FDados.insert(r.Produto, r);
}

void TImportacaoColetor::Limpar() {
    FTemp.clear();
    FDados.clear();
    FPendencias.clear();
    FCodigosNaoCadastrados.clear();
    FResumo = {};
}

// A false result means a refusal or failure described in FFalha, or a cancellation flagged in
// FLeituraCancelada. Totals from files read before the stop stay in FDados, so check the result
// before using Contagens.
bool TImportacaoColetor::LerArquivosInventario(bool Texto, const QString& Pasta) {
    FFalha = {};
    FLeituraCancelada = false;
    if (Pasta.trimmed().isEmpty()) {
        FFalha.Detalhes = MensagemSemPasta();
        return false;
    }
    const QStringList mascaras = {Texto ? QStringLiteral("*.TXT") : QStringLiteral("PDV*.INV")};
    // Masks match without regard to case ("pdv01.inv", "contagem.txt").
    QFileInfoList achados;
    // Hidden and system entries are listed too. Sorting by name fixes the order of reading and of
    // the messages.
    for (const QFileInfo& fi : QDir(Pasta).entryInfoList(
             QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
             QDir::Name | QDir::IgnoreCase)) {
        if (QDir::match(mascaras, fi.fileName()))
            achados.append(fi);
    }
    if (achados.isEmpty()) {
        FFalha.Detalhes = MensagemNenhumArquivo();
        return false;
    }
    // Done only once something matched, so a blank folder name or a folder without matches leaves
    // the previous reading intact.
    Limpar();
    // Declared outside the try so that the failure message can name the file.
    QString atual;
    try {
        for (const QFileInfo& fi : achados) {
            // A folder can match the mask too, for example one named X.TXT.
            if (fi.isDir())
                continue;
            atual = fi.absoluteFilePath();
            const QString nome = fi.fileName();
            if (!Etapa(QStringLiteral("Leitura de arquivos"), nome, 0, 0))
                return false;
            if (Texto) {
                if (!LerArquivoColetor(atual))
                    return false;
            } else {
                FTemp = LerArquivoPDV(LerArquivoLimitado(atual));
            }
            const int total = int(FTemp.size());
            for (int i = 0; i < total; ++i) {
                const TRegistroColetor& r = FTemp.at(i);
                if (!Etapa(QStringLiteral("Consolidando contagens"),
                           QStringLiteral(
                               "  Importando registro %1 / %2 do arquivo \"%3\", Produto: %4")
                               .arg(i + 1)
                               .arg(total)
                               .arg(nome)
                               .arg(r.Produto),
                           total, i + 1))
                    return false;
                const bool valido = r.Produto > 0 && QuantidadeValida(r.Quantidade);
                if (valido) {
                    // Text lines were already counted in LerArquivoColetor; counting them here
                    // would double them.
                    if (!Texto)
                        ++FResumo.FPreparadas;
                    Consolidar(r);
                } else if (!Texto) {
                    ++FResumo.FRejeitadas;
                    FCodigosNaoCadastrados.append(
                        QStringLiteral("Registro inválido: %1, linha %2, produto %3, quantidade %4")
                            .arg(nome)
                            .arg(i + 1)
                            .arg(r.Produto)
                            .arg(NumeroG(r.Quantidade)));
                }
            }
        }
    } catch (const std::exception& e) {
        const QString msg = dynamic_cast<const platform::base::EErro*>(&e)
                                ? dynamic_cast<const platform::base::EErro*>(&e)->Mensagem()
                                : QString::fromUtf8(e.what());
        FFalha.Codigo = QStringLiteral("INVENTARIO.LER");
        FFalha.Detalhes =
            QStringLiteral("Falha ao ler os arquivos do inventário.\r\nArquivo: %1\r\n%2")
                .arg(atual, msg);
        return false;
    }
    return true;
}

void TImportacaoColetor::SomarContagem(int Produto, double Quantidade) {
    Consolidar({Produto, Quantidade, 1, 1, QDate::currentDate()});
}

// An index out of range or a product below 1 is ignored. The quantity is read before removeAt
// drops the entry and moves later ones down: after resolving 0, the old 1 is the new 0.
void TImportacaoColetor::ResolverPendencia(int Indice, int Produto) {
    if (Indice < 0 || Indice >= FPendencias.size() || Produto < 1)
        return;
    SomarContagem(Produto, FPendencias.at(Indice).Quantidade);
    FResumo.ResolverPendente();
    FPendencias.removeAt(Indice);
}

QVector<TContagemInventario> TImportacaoColetor::Contagens() const {
    QVector<TContagemInventario> c;
    for (auto it = FDados.cbegin(); it != FDados.cend(); ++it)
        c.append({it.key(), it->Quantidade});
    return c;
}

// Same order as FPendencias, so a line's position serves as Indice. With nothing pending there is
// one message at position 0, which ResolverPendencia ignores because the list is empty.
QStringList TImportacaoColetor::LinhasPendencias() const {
    if (FPendencias.isEmpty())
        return {QStringLiteral("Pendências resolvidas. Clique em Importar para gravar.")};
    QStringList l;
    for (const TPendenciaColetor& p : FPendencias)
        l.append(QStringLiteral("%1, linha %2 | %3 | Quantidade: %4")
                     .arg(p.Arquivo)
                     .arg(p.Linha)
                     .arg(p.Referencia)
                     .arg(NumeroG(p.Quantidade)));
    return l;
}

QString TImportacaoColetor::TextoResumo(bool Gravado) const {
    QString s = QStringLiteral(
        "As contagens representam linhas dos arquivos de origem. Linhas do mesmo produto são "
        "somadas no inventário.");
    s += QStringLiteral("\r\n") +
         (Gravado ? QStringLiteral("A gravação do inventário foi confirmada.")
                  : QStringLiteral("Nenhuma contagem desta leitura foi gravada."));
    // The list holds the messages of rejected lines and records; unknown codes with a valid
    // quantity are in FPendencias instead.
    if (!FCodigosNaoCadastrados.isEmpty())
        s += QStringLiteral("\r\n") + FCodigosNaoCadastrados.join(QStringLiteral("\r\n"));
    return s;
}

}  // namespace products
