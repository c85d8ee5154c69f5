/*
 * Decides what a user may see or export on the management dashboard and assembles one page of it.
 * Menu rights become a set of sections plus separate flags for returns and cancellations.
 * ConsultarCentral validates first, then runs the section's read, and finally adds further summary
 * reads on copies of the filter, according to those permissions. PrepararDetalheIndicador covers
 * the next step, turning a click on a card into the section and filter that list its records.
 */
#include "analytics/dashboard/core/consultar_central.h"

#include "analytics/dashboard/core/indicadores_central.h"
#include "framework/session/core/usuario_direitos.h"

namespace analytics {

namespace {

const char* const kMenuResumoVenda = "btnRelResumoVenda";

// Stops at the first menu item that lacks the right, so a section built on two items needs both at
// the same level.
bool Todos(const TDireitoMenuCentral& d, std::initializer_list<const char*> menus, int nivel) {
    for (const char* m : menus)
        if (!DireitoMenuCentral(d, QString::fromLatin1(m), nivel))
            return false;
    return true;
}

// Runs once for consulting (0) and once for exporting (1). With btnRelResumoVenda alone, the
// overview and sales are granted together, while customers still wait for btnCadCliente.
TSecoesCentral Secoes(const TDireitoMenuCentral& d, int nivel) {
    TSecoesCentral s;
    if (Todos(d, {kMenuResumoVenda}, nivel))
        s << TSecaoCentral::scVisaoGeral << TSecaoCentral::scVendas;
    if (Todos(d, {"btnCadProduto", "btnRelMargemContribuicao"}, nivel))
        s << TSecaoCentral::scProdutos;
    if (Todos(d, {"btnCadCliente", kMenuResumoVenda}, nivel))
        s << TSecaoCentral::scClientes;
    if (Todos(d, {"btnFinReceber", "btnFinPagar"}, nivel))
        s << TSecaoCentral::scFinanceiro;
    return s;
}

// A copy of the filter for a summary-only read of another mode.
TFiltroCentral SoResumo(const TFiltroCentral& Filtro, TModalidadeCentral Modalidade) {
    TFiltroCentral f = Filtro;
    f.Modalidade = Modalidade;
    f.SomenteResumo = true;
    return f;
}

}  // namespace

// An empty function refuses everything, which is how a missing user ends up without rights. Any
// level other than 0 asks for both flags, so an export right on an item that cannot be opened
// counts for nothing.
bool DireitoMenuCentral(const TDireitoMenuCentral& Direito, const QString& Menu, int Nivel) {
    if (!Direito)
        return false;
    const framework::TPermissaoMenu p = Direito(Menu);
    return Nivel == 0 ? p.Acessar : p.Acessar && p.GerarArquivo;
}

TPermissoesCentral PermissoesCentralGerencial(const TDireitoMenuCentral& Direito) {
    TPermissoesCentral p;
    p.Consultar = Secoes(Direito, 0);
    p.Exportar = Secoes(Direito, 1);
    p.ConsultarDevolucoes = DireitoMenuCentral(Direito, QStringLiteral("dxBarButton4"), 0);
    p.ExportarDevolucoes = DireitoMenuCentral(Direito, QStringLiteral("dxBarButton4"), 1);
    p.ConsultarCancelamentos =
        DireitoMenuCentral(Direito, QStringLiteral("btnRelVendaEstornos"), 0);
    p.ExportarCancelamentos = DireitoMenuCentral(Direito, QStringLiteral("btnRelVendaEstornos"), 1);
    return p;
}

bool SecaoPermitida(const TSecoesCentral& Secoes, TSecaoCentral Secao) {
    return Secoes.contains(Secao);
}

// Having the section in Exportar is not enough; it must be in Consultar too. A user who cannot
// consult returns is not held back by the extra condition, since ConsultarCentral does not put the
// returns card on that user's overview.
bool PodeExportarSecao(const TPermissoesCentral& Permissoes, TSecaoCentral Secao) {
    const bool pode =
        SecaoPermitida(Permissoes.Consultar, Secao) && SecaoPermitida(Permissoes.Exportar, Secao);
    // The overview shows the returns card: exporting it needs the returns' export right too.
    if (pode && Secao == TSecaoCentral::scVisaoGeral && Permissoes.ConsultarDevolucoes)
        return Permissoes.ExportarDevolucoes;
    return pode;
}

// The section is checked before the mode, so that message wins when both fail. Modalidade matters
// in the sales section alone and is ignored for the others.
void ValidarExportacaoCentral(const TPermissoesCentral& Permissoes, TSecaoCentral Secao,
                              TModalidadeCentral Modalidade) {
    if (!PodeExportarSecao(Permissoes, Secao))
        throw EOperacaoCentral(
            QString::fromUtf8("Você não tem permissão para exportar esta seção."));
    if (Secao != TSecaoCentral::scVendas)
        return;
    if ((Modalidade == TModalidadeCentral::mcDevolucoes && !Permissoes.ExportarDevolucoes) ||
        (Modalidade == TModalidadeCentral::mcCancelamentos && !Permissoes.ExportarCancelamentos))
        throw EOperacaoCentral(
            QString::fromUtf8("Você não tem permissão para exportar esta análise."));
}

// Permissions come before the filter checks, so a user without rights gets the permission message
// even when the period is also wrong. The null query is tested last, and ConsultarCentral relies
// on it when it dereferences the pointer.
void ValidarConsultaCentral(const IConsultaCentral* Consulta, const TPermissoesCentral& Permissoes,
                            TSecaoCentral Secao, const TFiltroCentral& Filtro) {
    if (!SecaoPermitida(Permissoes.Consultar, Secao))
        throw EOperacaoCentral(
            QString::fromUtf8("Você não tem permissão para consultar esta seção."));
    if (Secao == TSecaoCentral::scVendas) {
        if (Filtro.Modalidade == TModalidadeCentral::mcDevolucoes &&
            !Permissoes.ConsultarDevolucoes)
            throw EOperacaoCentral(
                QString::fromUtf8("Você não tem permissão para consultar devoluções."));
        if (Filtro.Modalidade == TModalidadeCentral::mcCancelamentos &&
            !Permissoes.ConsultarCancelamentos)
            throw EOperacaoCentral(
                QString::fromUtf8("Você não tem permissão para consultar cancelamentos."));
    }
    // DetalheCompleto stands for an export, so it needs the export rights on top of the consulting
    // rights checked above.
    if (Filtro.DetalheCompleto)
        ValidarExportacaoCentral(Permissoes, Secao, Filtro.Modalidade);
    // This call and PeriodoAnteriorCentral below are made just for the exception they may throw;
    // their results are dropped. Running them here makes a bad value fail before any read.
    DiasInatividadeCentral(Filtro.DiasInatividade);
    ValidarPeriodoCentral(Filtro.Periodo);
    if (Filtro.Comparar)
        PeriodoAnteriorCentral(Filtro.Periodo);
    if (Filtro.Deslocamento < 0)
        throw EArgumentoCentral(QString::fromUtf8("A posição da página não pode ser negativa."));
    if (!Consulta)
        throw EArgumentoCentral(QStringLiteral("Informe a consulta da Central Gerencial."));
}

void ConsultarSecaoCentral(IConsultaCentral& Consulta, TSecaoCentral Secao,
                           const TFiltroCentral& Filtro, TPaginaCentral& Pagina) {
    switch (Secao) {
        case TSecaoCentral::scVisaoGeral:
            Consulta.VisaoGeral(Filtro, Pagina);
            return;
        case TSecaoCentral::scVendas:
            Consulta.Vendas(Filtro, Pagina);
            return;
        case TSecaoCentral::scProdutos:
            Consulta.Produtos(Filtro, Pagina);
            return;
        case TSecaoCentral::scClientes:
            Consulta.Clientes(Filtro, Pagina);
            return;
        case TSecaoCentral::scFinanceiro:
            Consulta.Financeiro(Filtro, Pagina);
            return;
    }
}

// The reads run in a fixed order: the section first, then its complements, which append to or
// replace parts of the page already filled.
TPaginaCentral ConsultarCentral(IConsultaCentral* Consulta, const TPermissoesCentral& Permissoes,
                                TSecaoCentral Secao, const TFiltroCentral& Filtro) {
    ValidarConsultaCentral(Consulta, Permissoes, Secao, Filtro);
    TPaginaCentral pagina;
    ConsultarSecaoCentral(*Consulta, Secao, Filtro, pagina);

    // Summaries belong to the normal sales page. A summary-only request, an export, or a page
    // already in returns or cancellations mode gets none.
    if (Secao == TSecaoCentral::scVendas && Filtro.Modalidade == TModalidadeCentral::mcVendas &&
        !Filtro.SomenteResumo && !Filtro.DetalheCompleto) {
        for (const auto& [modalidade, permitida] :
             {std::pair{TModalidadeCentral::mcDevolucoes, Permissoes.ConsultarDevolucoes},
              std::pair{TModalidadeCentral::mcCancelamentos, Permissoes.ConsultarCancelamentos}}) {
            // A mode without permission is skipped rather than shown as zero, so the list holds
            // between zero and two entries, returns first.
            if (!permitida)
                continue;
            TFiltroCentral f = SoResumo(Filtro, modalidade);
            // The copy drops what the user drilled into, so the summary is not tied to one day,
            // document, product or customer. Produto and Cliente are reset to -1, but Documento
            // and Serie to 0. Vendedor and GrupoCliente keep the caller's values.
            f.Dia = QDate();
            f.Documento = 0;
            f.Serie = 0;
            f.Produto = -1;
            f.Cliente = -1;
            f.Origem.clear();
            f.Recorte.clear();
            TPaginaCentral resumo;
            Consulta->Vendas(f, resumo);
            // Card 0 gives the amount and card 1 the number of documents. Raw is the value scaled
            // by kScale, so truncating and dividing yields a whole count: 11.7 becomes 11.
            pagina.ResumosMovimentos.append(
                {modalidade, resumo.Indicadores[0].Valor,
                 int(resumo.Indicadores[1].Valor.Truncate(0).Raw() / Currency::kScale)});
        }
    }

    pagina.Secao = Secao;
    pagina.Periodo = Filtro.Periodo;

    if (Secao == TSecaoCentral::scVisaoGeral) {
        // The fourth card is replaced whole, title included, by the first card of the returns
        // summary. Without the right, the card that VisaoGeral wrote stays.
        if (Permissoes.ConsultarDevolucoes) {
            TFiltroCentral f = SoResumo(Filtro, TModalidadeCentral::mcDevolucoes);
            f.Origem.clear();
            f.Documento = 0;
            TPaginaCentral devolucoes;
            Consulta->Vendas(f, devolucoes);
            pagina.Indicadores[3] = devolucoes.Indicadores[0];
        }
        if (SecaoPermitida(Permissoes.Consultar, TSecaoCentral::scProdutos)) {
            // Seller, customer, origin, document and day are reset for the stock alerts, but
            // Produto is kept, so a chosen product still applies to them.
            TFiltroCentral f = Filtro;
            f.SomenteResumo = true;
            f.Vendedor = -1;
            f.GrupoCliente = -1;
            f.Cliente = -1;
            f.Origem.clear();
            f.Documento = 0;
            f.Dia = QDate();
            TPaginaCentral produtos;
            Consulta->Produtos(f, produtos);
            // Entry i belongs to product card i + 1; card 0 raises no alert. The codes match those
            // PrepararDetalheIndicador assigns to the same cards, so keep the two lists in step.
            const char* recortes[] = {"PARADO", "BAIXO", "VENCE"};
            for (int i = 0; i < 3; ++i)
                pagina.Alertas.append(
                    {produtos.Indicadores[i + 1].Titulo, QString::fromLatin1(recortes[i]),
                     int(produtos.Indicadores[i + 1].Valor.Truncate(0).Raw() / Currency::kScale),
                     TSecaoCentral::scProdutos});
        }
    }
    return pagina;
}

// Changes Filtro in place and returns the section to open. Both refusals come before the first
// assignment, so a rejected call leaves the filter as it was.
TSecaoCentral PrepararDetalheIndicador(const TPermissoesCentral& Permissoes, TSecaoCentral Secao,
                                       int Indicador, TFiltroCentral& Filtro) {
    if (Indicador < 0 || Indicador > 3)
        throw EArgumentoCentral(QString::fromUtf8("Indicador inválido."));
    // Overview cards have no list of their own and open the sales section, so the user needs the
    // right to both sections.
    const TSecaoCentral alvo =
        Secao == TSecaoCentral::scVisaoGeral ? TSecaoCentral::scVendas : Secao;
    if (!SecaoPermitida(Permissoes.Consultar, Secao) || !SecaoPermitida(Permissoes.Consultar, alvo))
        throw EOperacaoCentral(
            QString::fromUtf8("Você não tem permissão para detalhar este indicador."));
    // The old page position, document and cut belong to the previous list and would hide records
    // of the new one.
    Filtro.Deslocamento = 0;
    Filtro.Documento = 0;
    Filtro.Serie = 0;
    Filtro.Recorte.clear();
    switch (Secao) {
        case TSecaoCentral::scVisaoGeral:
            Filtro.Modalidade = TModalidadeCentral::mcVendas;
            // The fourth overview card shows returns or discounts depending on the permission, the
            // same condition ConsultarCentral uses to fill it, so the list opened agrees with the
            // card shown.
            if (Indicador == 3) {
                if (Permissoes.ConsultarDevolucoes) {
                    Filtro.Modalidade = TModalidadeCentral::mcDevolucoes;
                    Filtro.Origem.clear();
                } else {
                    Filtro.Recorte = QStringLiteral("DESCONTOS");
                }
            }
            break;
        case TSecaoCentral::scVendas:
            // In returns or cancellations mode the fourth card opens the list without a cut.
            if (Indicador == 3 && Filtro.Modalidade == TModalidadeCentral::mcVendas)
                Filtro.Recorte = QStringLiteral("DESCONTOS");
            break;
        case TSecaoCentral::scProdutos: {
            const char* recortes[] = {"", "PARADO", "BAIXO", "VENCE"};
            Filtro.Recorte = QString::fromLatin1(recortes[Indicador]);
            break;
        }
        case TSecaoCentral::scClientes: {
            const char* recortes[] = {"", "NOVOS", "RECORRENTES", "INATIVOS"};
            Filtro.Recorte = QString::fromLatin1(recortes[Indicador]);
            break;
        }
        case TSecaoCentral::scFinanceiro: {
            const char* recortes[] = {"RECEBER_VENCIDO", "PAGAR_VENCIDO", "RECEBER_7", "PAGAR_7"};
            Filtro.Recorte = QString::fromLatin1(recortes[Indicador]);
            break;
        }
    }
    return alvo;
}

}  // namespace analytics
