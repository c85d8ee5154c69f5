#include "transport/shared/xml/core/leitura_transporte.h"

#include "dfe/base/core/dfe_exception.h"
#include "dfe/xml/core/forma_assinada.h"
#include "dfe/xml/core/xml_base.h"
#include "platform/fxutil/conversao.h"

namespace transport {

using dfe::EFxException;

const dfe::TFxXmlNode* CarregarTextoTransporte(dfe::TFxXmlReader& leitor, bool temModelo,
                                               const TLeituraTransporte& forma) {
    if (!temModelo)
        throw EFxException(
            QStringLiteral("Destino não informado, informe a classe [%1] de destino.")
                .arg(QLatin1String(forma.classe)));
    const QString arquivo = leitor.Arquivo();
    if (arquivo.isEmpty())
        throw EFxException(QString::fromUtf8(forma.semArquivo));
    // A text longer than the schema admits is refused before the parse, in the words of the
    // check of the tree below, so that it costs no memory.
    if (const auto erro =
            dfe::ErroTamanhoAntesDoParse(arquivo, forma.tamanhoMaximo, forma.maiorTexto))
        throw EFxException(*erro);
    leitor.Document().Clear();
    leitor.Document().LoadFromXml(dfe::BytesParaLeitura(arquivo));
    const dfe::TFxXmlNode* raiz = leitor.Document().Root();
    if (!raiz)
        throw dfe::EFxXmlException(QStringLiteral("Documento XML sem elemento raiz"));
    // A signed document is read only in its layout's shape, so that what is read is what its
    // signature covers; an unsigned one never counts as signed and is read as it is.
    QString recusa;
    if (!dfe::ConferirArvoreAssinada(
            raiz->XmlNode(),
            *dfe::FormaAssinada(QString::fromLatin1(forma.grupoAssinado), QString()), recusa))
        throw EFxException(recusa);
    // A text longer than the schema admits is refused, naming the element, before it is read.
    if (const auto erro = dfe::ErroTamanho(raiz->XmlNode(), forma.tamanhoMaximo, forma.maiorTexto))
        throw EFxException(*erro);
    return raiz;
}

void LerIdVersaoTransporte(const dfe::TFxXmlNode* inf, const TLeituraTransporte& forma, QString& id,
                           double& versao) {
    if (!inf)
        throw EFxException(QString::fromUtf8(forma.semGrupo));
    const dfe::TFxXmlAttribute* atributoId = inf->Attributes().Item(QStringLiteral("Id"));
    if (!atributoId)
        throw EFxException(QString::fromUtf8(forma.semId));
    id = dfe::ObterConteudoAtributo(atributoId);
    const dfe::TFxXmlAttribute* atributoVersao = inf->Attributes().Item(QStringLiteral("versao"));
    if (!atributoVersao)
        throw EFxException(QString::fromUtf8(forma.semVersao));
    QString texto = dfe::ObterConteudoAtributo(atributoVersao);
    if (forma.versaoAparada)
        texto = texto.trimmed();
    const std::optional<double> v = platform::fxutil::ConverterDecimal(texto);
    if (!v)
        throw platform::fxutil::ErroConversao(
            QStringLiteral("'%1' não é um valor de ponto flutuante válido")
                .arg(texto)
                .toStdString());
    versao = *v;
}

int InteiroExigido(const QString& texto) {
    bool ok = false;
    const int valor = texto.toInt(&ok);
    if (!ok)
        throw platform::fxutil::ErroConversao(
            QStringLiteral("'%1' não é um valor inteiro válido").arg(texto).toStdString());
    return valor;
}

QString SemMarcasCDATA(QString texto) {
    const qsizetype abre = texto.indexOf(QLatin1String("<![CDATA["));
    if (abre >= 0)
        texto.remove(abre, 9);
    const qsizetype fecha = texto.indexOf(QLatin1String("]]>"));
    if (fecha >= 0)
        texto.remove(fecha, 3);
    return texto;
}

}  // namespace transport
