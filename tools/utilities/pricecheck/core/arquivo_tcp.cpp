/*
 * Prepares the text of the terminal file: it trims the configured separator, builds one product
 * line, and checks the four settings before a run. The check trims the separator with SeparadorTCP
 * just as the generation does, so one that passes is not empty in the lines. LinhaTCP inserts the
 * separator as given and expects it trimmed.
 */
#include "tools/utilities/pricecheck/core/arquivo_tcp.h"

#include "platform/base/format_settings.h"
#include "platform/report/display_format.h"

#include <QFileInfo>

namespace tools::pricecheck {

namespace {

bool Descartavel(QChar c) {
    return c.isSpace() || c.category() == QChar::Other_Control;
}

const QString kVerifique = QStringLiteral("\rverifique as configurações do aplicativo.");

}  // namespace

QString SeparadorTCP(const QString& separador) {
    qsizetype inicio = 0;
    qsizetype fim = separador.size();
    // For "  ;|  " the scans stop at inicio 2 and fim 4, giving ";|"; with blanks only, both end
    // at fim and the result is empty.
    while (inicio < fim && Descartavel(separador[inicio])) {
        ++inicio;
    }
    while (fim > inicio && Descartavel(separador[fim - 1])) {
        --fim;
    }
    return separador.mid(inicio, fim - inicio);
}

QString LinhaTCP(const QString& codigo, const QString& descricao, platform::base::Currency preco,
                 const QString& separador) {
    QString texto = descricao;
    // A CR LF pair becomes two blanks; a break left in would split the product over two lines.
    texto.replace(u'\r', u' ').replace(u'\n', u' ');
    return codigo + separador + texto + separador +
           platform::report::FormatFloat(QStringLiteral(",#0.00"), preco,
                                         platform::base::FormatSettings()) +
           separador + QStringLiteral("\r\n");
}

QString VerificarConfiguracaoTCP(const QString& modelo, const QString& caminho,
                                 const QString& nomeArquivo, const QString& separador) {
    if (modelo.trimmed().isEmpty()) {
        return QStringLiteral("Modelo do terminal de consulta não configurado!") + kVerifique;
    }
    // isDir is also false for an existing plain file.
    if (caminho.trimmed().isEmpty() || !QFileInfo(caminho.trimmed()).isDir()) {
        return QStringLiteral("Diretório de geração do arquivo informado não existe!") + kVerifique;
    }
    const QString nome = nomeArquivo.trimmed();
    if (nome.isEmpty()) {
        return QStringLiteral("Nome do arquivo a ser gerado não informado!") + kVerifique;
    }
    if (nome.contains(u'/') || nome.contains(u'\\') || nome == u"." || nome == u"..") {
        return QStringLiteral("Nome do arquivo a ser gerado inválido!") + kVerifique;
    }
    if (SeparadorTCP(separador).isEmpty()) {
        return QStringLiteral("Separador dos campos do arquivo não informado,") + kVerifique;
    }
    return {};
}

}  // namespace tools::pricecheck
