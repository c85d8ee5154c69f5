#pragma once

#include "analytics/dashboard/core/dados_central.h"

#include <functional>

namespace framework {
struct TPermissaoMenu;
}

namespace analytics {

// The dashboard's reads, one per section; each fills the page from the filter.
class IConsultaCentral {
public:
    virtual ~IConsultaCentral() = default;
    virtual void VisaoGeral(const TFiltroCentral& Filtro, TPaginaCentral& Pagina) = 0;
    virtual void Vendas(const TFiltroCentral& Filtro, TPaginaCentral& Pagina) = 0;
    virtual void Produtos(const TFiltroCentral& Filtro, TPaginaCentral& Pagina) = 0;
    virtual void Clientes(const TFiltroCentral& Filtro, TPaginaCentral& Pagina) = 0;
    virtual void Financeiro(const TFiltroCentral& Filtro, TPaginaCentral& Pagina) = 0;
};

// The right of one menu item: level 0 consults (the item may be opened), level 1 exports
// (also the export right, or a master user).
using TDireitoMenuCentral = std::function<framework::TPermissaoMenu(const QString& Menu)>;
bool DireitoMenuCentral(const TDireitoMenuCentral& Direito, const QString& Menu, int Nivel);

// The dashboard's permissions from the user's menu rights; without a user (no function)
// nothing is granted.
TPermissoesCentral PermissoesCentralGerencial(const TDireitoMenuCentral& Direito);

bool SecaoPermitida(const TSecoesCentral& Secoes, TSecaoCentral Secao);
bool PodeExportarSecao(const TPermissoesCentral& Permissoes, TSecaoCentral Secao);
// "Você não tem permissão para exportar esta seção." / "... esta análise." (EOperacaoCentral).
void ValidarExportacaoCentral(const TPermissoesCentral& Permissoes, TSecaoCentral Secao,
                              TModalidadeCentral Modalidade);
// The checks before a read, in order; nothing is read when one fails.
void ValidarConsultaCentral(const IConsultaCentral* Consulta, const TPermissoesCentral& Permissoes,
                            TSecaoCentral Secao, const TFiltroCentral& Filtro);
void ConsultarSecaoCentral(IConsultaCentral& Consulta, TSecaoCentral Secao,
                           const TFiltroCentral& Filtro, TPaginaCentral& Pagina);
// One page: the checks, the section's read, the movement summaries of the sales page and the
// overview's complements (returns card, product alerts).
TPaginaCentral ConsultarCentral(IConsultaCentral* Consulta, const TPermissoesCentral& Permissoes,
                                TSecaoCentral Secao, const TFiltroCentral& Filtro);
// The section and filter that list the records of a card (0 to 3).
TSecaoCentral PrepararDetalheIndicador(const TPermissoesCentral& Permissoes, TSecaoCentral Secao,
                                       int Indicador, TFiltroCentral& Filtro);

}  // namespace analytics
