/*
 * Searches the menu by the full path text of each link. Query and path go through the same
 * normalisation before they are compared, so case and accents make no difference, while the result
 * keeps the original caption text.
 */
#include "framework/shell/core/busca_menu.h"

namespace framework {

QString NormalizarBusca(const QString& texto) {
    static const QString kAcentos = QStringLiteral("áàâãäéèêëíìîïóòôõöúùûüç");
    static const QString kLetras = QStringLiteral("aaaaaeeeeiiiiooooouuuuc");
    // Lower-casing comes first because the table holds only small letters: "Ç" becomes "ç", then
    // "c".
    QString resultado = texto.trimmed().toLower();
    for (QChar& c : resultado) {
        const qsizetype posicao = kAcentos.indexOf(c);
        if (posicao >= 0) {
            // Both strings must keep the same length and order, since a letter is replaced by the
            // one at its position.
            c = kLetras.at(posicao);
        }
    }
    return resultado;
}

QString TextoLinkMenu(const TMapaMenu& mapa, const TLinkMenu& link) {
    QString texto;
    for (const QString& nome : mapa.Caminho(link.Grupo)) {
        const TGrupoNavegacao* grupo = mapa.Grupo(nome);
        if (grupo->LegendaExibida && !grupo->Legenda.trimmed().isEmpty()) {
            texto += grupo->Legenda + QStringLiteral(" > ");
        }
    }
    const TItemNavegacao* item = mapa.Item(link.Item);
    return texto + (item != nullptr ? item->Legenda : QString());
}

QList<TLinhaBuscaMenu> BuscarMenu(const TMapaMenu& mapa, const QString& texto) {
    QList<TLinhaBuscaMenu> linhas;
    const QString procurado = NormalizarBusca(texto);
    // Every string contains the empty one, so without this exit a blank query would list the whole
    // menu.
    if (procurado.isEmpty()) {
        return linhas;
    }
    for (const TGrupoNavegacao& grupo : mapa.Grupos()) {
        if (!mapa.GrupoVisivel(grupo.Nome)) {
            continue;
        }
        for (const QString& nome : grupo.Links) {
            const TItemNavegacao* item = mapa.Item(nome);
            if (item == nullptr || !item->Visivel || !item->Habilitado) {
                continue;
            }
            const TLinkMenu link{grupo.Nome, nome};
            const QString linha = TextoLinkMenu(mapa, link);
            if (NormalizarBusca(linha).contains(procurado)) {
                linhas.append({linha, link});
            }
        }
    }
    return linhas;
}

}  // namespace framework
