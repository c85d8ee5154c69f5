/*
 * Checks an inventory draft and hands it to the repository only when permission and required
 * fields are in order. The header and item checks return the missing field names as text, which
 * the save function joins into a single exception message, so the user sees all gaps at once.
 */
#include "products/inventory/core/inventario.h"

#include "framework/messages/core/tipos_mensagem.h"

namespace products {

using namespace mensagens_inventario;

namespace {
// 1899-12-30 is day zero of Delphi dates and stands for an empty date, so the comparison is
// strict: that day and earlier ones count as missing.
bool DataInformada(const QDate& d) {
    return d.isValid() && d > QDate(1899, 12, 30);
}
}  // namespace

QString ValidarCabecalhoInventario(const TRascunhoInventario& Rascunho) {
    QString s;
    if (Rascunho.Descricao.trimmed().isEmpty())
        s += QStringLiteral("\r\nDescrição");
    if (!DataInformada(Rascunho.DataInventario))
        s += QStringLiteral("\r\nData do inventário");
    if (!DataInformada(Rascunho.DataImpressao))
        s += QStringLiteral("\r\nData de impressão");
    return s;
}

QString ValidarItemInventario(const TItemInventario& Item) {
    QString s;
    if (Item.Produto < 1)
        s += QStringLiteral("\r\nProduto");
    if (Item.Unidade.trimmed().isEmpty())
        s += QStringLiteral("\r\nUnidade");
    if (Item.Tributacao.trimmed().isEmpty())
        s += QStringLiteral("\r\nSituação tributária");
    // The flag decides, not the number, so 0 and negative quantities pass.
    if (Item.SemQuantidade)
        s += QStringLiteral("\r\nQuantidade");
    return s;
}

int GravarInventarioValidado(IRepositorioInventario& Repositorio,
                             const TRascunhoInventario& Original,
                             const TRascunhoInventario& Rascunho, bool Permitido) {
    if (!Permitido)
        throw framework::EArgumentException(kSemPermissao);
    QString faltam = ValidarCabecalhoInventario(Rascunho);
    for (int i = 0; i < Rascunho.Itens.size(); ++i) {
        const QString item = ValidarItemInventario(Rascunho.Itens.at(i));
        // Items are numbered from 1: a second item without a product adds "Item 2" and then
        // "Produto".
        if (!item.isEmpty())
            faltam += QStringLiteral("\r\nItem %1").arg(i + 1) + item;
    }
    if (!faltam.isEmpty())
        throw framework::EArgumentException(kPreencha + faltam);
    return Repositorio.Gravar(Original, Rascunho);
}

QString DescricaoImportacaoInventario(const QDate& Data) {
    // In Qt formats "MM" is the month and "mm" the minutes.
    return QStringLiteral("IMP. ESTOQUE ATE O DIA: ") + Data.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace products
