/*
 * Keeps the login's list of database addresses in memory and stores it as an XML packet. Abrir
 * comes first, since it sets the path that SalvarAlteracoes writes to; it reads the rows through
 * LerPacote and sorts them. Adicionar and Remover change the rows in memory and set FModificado,
 * and the change reaches the disk when SalvarAlteracoes is called. ValidarNovaConexao stands
 * apart: it checks typed values without touching the list.
 */
#include "framework/login/core/empresas_entrada.h"

#include "framework/login/core/ordem_lista.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

namespace framework {

namespace {

// Row states of the packet's change log.
constexpr int kLinhaExcluida = 2;
// The states are bits tested with a mask, and the deleted bit is tested first: a state of 10 (8 +
// 2) counts as deleted.
constexpr int kLinhaAlterada = 8;

// Fields without an attribute keep the value they had. LerPacote relies on this to lay a change
// over an existing row.
void LerAtributos(const QXmlStreamAttributes& atributos, TEmpresaEntrada& linha) {
    for (const auto& a : atributos) {
        const auto nome = a.name();
        if (nome == QLatin1String("DESCRICAO")) {
            linha.DESCRICAO = a.value().toString();
        } else if (nome == QLatin1String("SERVIDOR")) {
            linha.SERVIDOR = a.value().toString();
        } else if (nome == QLatin1String("PORTA")) {
            linha.PORTA = a.value().toInt();
        } else if (nome == QLatin1String("CAMINHO")) {
            linha.CAMINHO = a.value().toString();
        }
    }
}

// Older lists were written in the Windows code page without a declaration.
QByteArray ComoUtf8(const QByteArray& conteudo) {
    auto utf8 = QStringDecoder(QStringDecoder::Utf8);
    // The decoded text isn't used; decoding serves to find out whether the bytes are valid UTF-8.
    // If they are, the content goes back untouched.
    const QString texto = utf8(conteudo);
    if (!utf8.hasError()) {
        return conteudo;
    }
    // Latin-1 gives a character for any byte, so this step can't fail: the byte E7 becomes "ç" and
    // is written as C3 A7.
    QByteArray convertido = QString::fromLatin1(conteudo).toUtf8();
    // The declared encoding must change along with the bytes, or the reader would decode the new
    // UTF-8 by the old code page.
    convertido.replace("encoding=\"windows-1252\"", "encoding=\"UTF-8\"");
    convertido.replace("encoding=\"ISO-8859-1\"", "encoding=\"UTF-8\"");
    return convertido;
}

}  // namespace

QVector<TEmpresaEntrada> TdmEmpresasEntrada::LerPacote(const QByteArray& conteudo) {
    QVector<TEmpresaEntrada> linhas;
    QXmlStreamReader xml(ComoUtf8(conteudo));
    bool raiz = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        // The first element decides whether this is a connection list at all; after it, elements
        // other than ROW, such as the field descriptions, are passed over.
        if (!raiz) {
            if (xml.name() != QLatin1String("DATAPACKET")) {
                throw EEmpresasEntrada(QStringLiteral("O arquivo não é uma lista de conexões."));
            }
            raiz = true;
            continue;
        }
        if (xml.name() != QLatin1String("ROW")) {
            continue;
        }
        const auto atributos = xml.attributes();
        // A row without RowState yields zero here and is read as a plain row.
        const int estado = atributos.value(QLatin1String("RowState")).toInt();
        if (estado & kLinhaExcluida) {
            continue;
        }
        // For instance, a row with state 8 carrying just PORTA 3051 alters the port of the last
        // row kept and leaves its other fields alone. With no row kept yet, it becomes a row of
        // its own.
        if ((estado & kLinhaAlterada) && !linhas.isEmpty()) {
            // A change carries only the changed fields of the row just before it.
            LerAtributos(atributos, linhas.last());
            continue;
        }
        TEmpresaEntrada linha;
        LerAtributos(atributos, linha);
        linhas.append(linha);
    }
    // A syntax error also ends the loop, so it is checked afterwards. Throwing discards the rows
    // read so far, and a damaged file doesn't pass for a shorter list.
    if (xml.hasError()) {
        throw EEmpresasEntrada(
            QStringLiteral("A lista de conexões não pôde ser lida (linha %1): %2")
                .arg(xml.lineNumber())
                .arg(xml.errorString()));
    }
    if (!raiz) {
        throw EEmpresasEntrada(QStringLiteral("O arquivo não é uma lista de conexões."));
    }
    return linhas;
}

QByteArray TdmEmpresasEntrada::Pacote(const QVector<TEmpresaEntrada>& linhas) {
    QByteArray saida;
    QXmlStreamWriter xml(&saida);
    saida.append("<?xml version=\"1.0\" standalone=\"yes\"?>");
    xml.writeStartElement(QStringLiteral("DATAPACKET"));
    xml.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
    xml.writeStartElement(QStringLiteral("METADATA"));
    xml.writeStartElement(QStringLiteral("FIELDS"));
    // A width of zero leaves the WIDTH attribute out, as for the integer PORTA. The attributes
    // written after writeEmptyElement still belong to that element, which needs no closing call.
    const auto campo = [&xml](const char* nome, const char* tipo, int largura) {
        xml.writeEmptyElement(QStringLiteral("FIELD"));
        xml.writeAttribute(QStringLiteral("attrname"), QLatin1String(nome));
        xml.writeAttribute(QStringLiteral("fieldtype"), QLatin1String(tipo));
        if (largura > 0) {
            xml.writeAttribute(QStringLiteral("WIDTH"), QString::number(largura));
        }
    };
    campo("DESCRICAO", "string", 100);
    campo("SERVIDOR", "string", 100);
    campo("PORTA", "i4", 0);
    campo("CAMINHO", "string", 256);
    xml.writeEndElement();  // FIELDS
    xml.writeEmptyElement(QStringLiteral("PARAMS"));
    xml.writeEndElement();  // METADATA
    xml.writeStartElement(QStringLiteral("ROWDATA"));
    // Rows are written without RowState, so a list that came with a change log is saved as its
    // final rows.
    for (const auto& l : linhas) {
        xml.writeEmptyElement(QStringLiteral("ROW"));
        xml.writeAttribute(QStringLiteral("DESCRICAO"), l.DESCRICAO);
        xml.writeAttribute(QStringLiteral("SERVIDOR"), l.SERVIDOR);
        xml.writeAttribute(QStringLiteral("PORTA"), QString::number(l.PORTA));
        xml.writeAttribute(QStringLiteral("CAMINHO"), l.CAMINHO);
    }
    xml.writeEndElement();  // ROWDATA
    xml.writeEndElement();  // DATAPACKET
    return saida;
}

void TdmEmpresasEntrada::Abrir(const QString& arquivo) {
    FArquivo = QFileInfo(arquivo).absoluteFilePath();
    // The old rows go before anything can fail: if opening or reading throws, the list is left
    // empty and not filled with another file's rows.
    FLinhas.clear();
    FModificado = false;
    QFile f(FArquivo);
    if (!f.exists()) {
        // A missing file is created at once with no rows. SalvarAlteracoes writes it although
        // nothing was modified, because the file doesn't exist.
        SalvarAlteracoes();
        return;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        throw EEmpresasEntrada(QStringLiteral("Não foi possível abrir %1: %2")
                                   .arg(QDir::toNativeSeparators(FArquivo), f.errorString()));
    }
    FLinhas = LerPacote(f.readAll());
    // Sorting on load doesn't set FModificado, so opening a list in another order doesn't by
    // itself cause a write.
    Ordenar();
}

void TdmEmpresasEntrada::SalvarAlteracoes() {
    // Nothing is written when the rows are unchanged and the file is still there.
    if (!FModificado && QFileInfo::exists(FArquivo)) {
        return;
    }
    // QSaveFile writes a temporary file in the same folder, flushes it to disk and moves
    // it over the list in one step; on failure the temporary file is removed.
    QSaveFile f(FArquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(Pacote(FLinhas)) < 0 || !f.commit()) {
        // The error text is copied before cancelWriting touches the file object. FModificado is
        // left as it was, so after a failed save the changes still count as pending.
        const QString erro = f.errorString();
        f.cancelWriting();
        throw EEmpresasEntrada(QStringLiteral("Não foi possível gravar %1: %2")
                                   .arg(QDir::toNativeSeparators(FArquivo), erro));
    }
    FModificado = false;
}

void TdmEmpresasEntrada::Adicionar(const TEmpresaEntrada& linha) {
    FLinhas.append(linha);
    // The new row moves to its place in the order, so row indexes obtained before this call may
    // point to other rows.
    Ordenar();
    FModificado = true;
}

void TdmEmpresasEntrada::Remover(int indice) {
    // An index outside the list is ignored and doesn't mark the list as modified.
    if (indice < 0 || indice >= FLinhas.size()) {
        return;
    }
    FLinhas.removeAt(indice);
    FModificado = true;
}

void TdmEmpresasEntrada::Ordenar() {
    // The stable sort keeps rows that compare as equal in their present order, so a newly added
    // row lands after those it ties with.
    std::stable_sort(FLinhas.begin(), FLinhas.end(),
                     [](const TEmpresaEntrada& a, const TEmpresaEntrada& b) {
                         return PrecedeNaLista(a.DESCRICAO, b.DESCRICAO);
                     });
}

// The checks run in the order server, port, path and stop at the first failure, which returns its
// message and the field it concerns. Texts made of spaces count as empty. When nothing fails, the
// result is a default-built one.
TValidacaoConexao ValidarNovaConexao(const QString& servidor, int porta, const QString& caminho) {
    if (servidor.trimmed().isEmpty()) {
        return {QStringLiteral("Informe o nome ou ip do servidor!"), TCampoConexao::Servidor};
    }
    if (porta < 0) {
        return {QStringLiteral("Informe a porta de comunicação (o valor padrão é 3050)!"),
                TCampoConexao::Porta};
    }
    if (caminho.trimmed().isEmpty()) {
        return {QStringLiteral("Informe o caminho ou alias do banco de dados!"),
                TCampoConexao::Caminho};
    }
    return {};
}

}  // namespace framework
