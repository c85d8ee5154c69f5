/*
 * Turns rows of field descriptions into XML nodes in one loop, so the order of the rows is the
 * order of the elements. GrupoDeCampos creates the group's node, fills it through AnexarCampos and
 * hands its ownership to the caller.
 */
#include "transport/shared/xml/core/campos_escrita_transporte.h"

#include <utility>

namespace transport {

void AnexarCampos(dfe::TFxXmlWriter& escritor, dfe::TFxXmlNode* n,
                  std::initializer_list<TCampoTransporte> campos) {
    for (const TCampoTransporte& c : campos) {
        std::unique_ptr<dfe::TFxXmlNode> filho = escritor.AddNode(
            c.tipo, c.id, c.tag, c.min, c.max, c.ocorrencia, c.valor, c.descricao.texto);
        // With a null n each row has still gone through the writer; only its node is dropped.
        if (n && filho)
            n->AppendChild(std::move(filho));
    }
}

std::unique_ptr<dfe::TFxXmlNode> GrupoDeCampos(dfe::TFxXmlWriter& escritor, const char* nome,
                                               std::initializer_list<TCampoTransporte> campos) {
    std::unique_ptr<dfe::TFxXmlNode> no =
        escritor.Document().CreateElement(QString::fromLatin1(nome));
    AnexarCampos(escritor, no.get(), campos);
    return no;
}

void AlertaOcorrenciasTransporte(dfe::TFxXmlWriter& escritor, int quantidade, int maximo,
                                 const char* id, const char* tag, const QString& descricao) {
    // A list exactly at its maximum passes: with 10 allowed, 11 items raise the alert.
    if (quantidade <= maximo)
        return;
    const QString limite = maximo == 2 ? QStringLiteral("02") : QString::number(maximo);
    escritor.AdicionarAlerta(
        QString::fromLatin1(id), QString::fromLatin1(tag),
        QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ") + limite,
        descricao);
}

}  // namespace transport
