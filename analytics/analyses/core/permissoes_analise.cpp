/*
 * Turns the rights of the menu items into one flat record for the analysis centre. The centre's
 * own item is the gate: without it, or without a valid user, the record stays cleared. Dataset,
 * document and export rights then come from the items that own the data, and some combine several
 * items.
 */
#include "analytics/analyses/core/permissoes_analise.h"

namespace analytics {

bool AcessoMenuAnalise(const TDireitoMenuCentral& Direito, const QString& Item, bool Exportar) {
    if (!Direito) {
        return false;
    }
    const framework::TPermissaoMenu p = Direito(Item);
    // The file right counts only together with access, so an item with GerarArquivo alone grants
    // no export.
    return p.Acessar && (!Exportar || p.GerarArquivo);
}

TPermissoesAnalise PermissoesCentralAnalises(const TDireitoMenuCentral& Direito, qint32 Usuario) {
    TPermissoesAnalise r;
    if (!Direito || Usuario < 1 || !AcessoMenuAnalise(Direito, "btnCentralAnalises", false)) {
        return r;
    }
    r.Usuario = Usuario;
    r.Empresa = 1;
    const framework::TPermissaoMenu centro = Direito(QStringLiteral("btnCentralAnalises"));
    r.Criar = centro.Inserir;
    r.Editar = centro.Alterar;
    r.Arquivar = centro.Excluir;
    // Sharing has no menu right of its own and follows the edit right.
    r.Compartilhar = r.Editar;
    r.Exportar = centro.GerarArquivo;
    const auto acesso = [&](const char* item, bool exportar = false) {
        return AcessoMenuAnalise(Direito, QString::fromLatin1(item), exportar);
    };
    r.Vendas = acesso("btnRelResumoVenda");
    r.Estoque = acesso("btnCadProduto");
    r.Custos = acesso("btnRelMargemContribuicao");
    r.ConsultarCupom = acesso("BtnVendaPDV");
    r.ConsultarVenda = acesso("btnRelResumoVenda");
    r.ConsultarNota = acesso("btnMovNFSaida");
    r.ConsultarProduto = acesso("btnCadProduto");
    r.ConsultarReceber = acesso("btnFinReceber");
    r.ConsultarPagar = acesso("btnFinPagar");
    // Reads r.Vendas, so it must come after that assignment; the customer export depends on
    // r.ExportarVendas in the same way.
    r.Clientes = acesso("btnCadCliente") && r.Vendas;
    r.Financeiro = acesso("btnFinReceber") && acesso("btnFinPagar");
    r.ExportarVendas = acesso("btnRelResumoVenda", true);
    // A stock export needs the file right on the margin report as well as on the products, whereas
    // viewing stock needs the product item alone.
    r.ExportarEstoque = acesso("btnCadProduto", true) && acesso("btnRelMargemContribuicao", true);
    r.ExportarClientes = acesso("btnCadCliente", true) && r.ExportarVendas;
    r.ExportarFinanceiro = acesso("btnFinReceber", true) && acesso("btnFinPagar", true);
    return r;
}

}  // namespace analytics
