/*
 * Finds the path of a schema file for one exact version, asking the component first and building
 * the name itself when that gives no match.
 */
#include "dfe/dfe/core/arquivo_schema.h"

#include <filesystem>

#include "dfe/dfe/core/fx_dfe.h"

namespace dfe {

QString ArquivoSchemaVersao(TFxDFe& componente, const QString& nomeBase, double versao) {
    if (versao == 0)
        return QString();
    double v = versao;
    QString arquivo;
    componente.LocalizarSchema(nomeBase, v, arquivo);
    // LocalizarSchema works on the copy v, so a file found for another version shows up as v !=
    // versao and is not used.
    if (!arquivo.isEmpty() && v == versao)
        return arquivo;
    const QString nome = nomeBase + componente.VersionSeparator() +
                         componente.FormatarVersaoSchema(versao) + QStringLiteral(".xsd");
    const std::filesystem::path caminho =
        std::filesystem::path(componente.Configuracoes().Arquivos().PathSchemas().toStdString()) /
        nome.toStdString();
    return QString::fromStdString(caminho.string());
}

}  // namespace dfe
