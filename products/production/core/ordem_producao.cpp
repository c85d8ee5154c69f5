/*
 * Lists what a production order lacks and hands that text, with the user's permission, to
 * GravarDocumentoValidado for the save.
 */
#include "products/production/core/ordem_producao.h"

namespace products {

QString PendenciasOrdemProducao(const TOrdemProducao& o) {
    QString r;
    // Put before each item, so the list can follow a heading such as kPreencha; an empty result
    // means nothing is missing.
    const QString quebra = QStringLiteral("\n");
    if (o.Produto < 1)
        r += quebra + QStringLiteral("Produto");
    if (!o.Cadastro.isValid())
        r += quebra + QStringLiteral("Data de cadastro");
    if (o.Quantidade <= 0)
        r += quebra + QStringLiteral("Quantidade produzida");
    if (o.Insumos.isEmpty())
        r += quebra + QStringLiteral("Insumos");
    // Numbered from 1: a bad second component is reported as "insumo 2".
    for (int i = 0; i < o.Insumos.size(); ++i)
        if (o.Insumos[i].Produto < 1 || o.Insumos[i].Quantidade <= platform::base::Currency())
            r += quebra + QStringLiteral("Produto e quantidade do insumo %1").arg(i + 1);
    return r;
}

int GravarOrdemProducao(IRepositorioProducao& Repositorio, const TOrdemProducao& Original,
                        const TOrdemProducao& Ordem, bool PodeGravar) {
    return GravarDocumentoValidado<TOrdemProducao>(
        Repositorio, Original, Ordem, PodeGravar, mensagens_producao::kSemPermissao,
        mensagens_producao::kPreencha, PendenciasOrdemProducao(Ordem));
}

}  // namespace products
