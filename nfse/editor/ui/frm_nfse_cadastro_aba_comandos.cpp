// The RPS edit tab's commands: the lines of its lists added and deleted, the page changes
// that post or drop the service line being typed, and the save.
#include "framework/messages/core/mensagem_control.h"
#include "nfse/editor/store/regras_cadastro_rps.h"
#include "nfse/editor/ui/frm_nfse_cadastro_aba.h"
#include "nfse/rps/core/gravacao_rps.h"
#include "platform/base/recusa.h"
#include "platform/db/errors.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace nfse {

namespace t = textos_cadastro_rps;
namespace msg = mensagens_cadastro_rps;
using framework::TMensagemControl;

// The session creates the line first and the grid is redrawn from it, because the returned row is
// used as the grid row and must exist before it can be made current. Vinculo passes the parent's
// number to a dependent list; 0 means no parent.
int TfrmNFSeCadastroAba::NovaLinhaNaGrade(TConjuntoRPS Conjunto, int Coluna, int Vinculo) {
    const int linha = FSessao->NovaLinha(Conjunto, Vinculo);
    ExibirGrade(Conjunto);
    Grade(Conjunto)->setCurrentCell(linha, Coluna);
    return linha;
}

// Does nothing when the cell has no item, as with a cell that holds a widget instead.
void TfrmNFSeCadastroAba::EditarCelula(TConjuntoRPS Conjunto, int Linha, int Coluna) {
    QTableWidget* g = Grade(Conjunto);
    if (QTableWidgetItem* item = g->item(Linha, Coluna))
        g->editItem(item);
}

// The row is read before the question is asked, and the list loses the line before the grid is
// redrawn from it. A caller needs the returned row to correct positions it keeps; -1 tells it that
// nothing changed. The second button is the default, so a hasty Enter doesn't confirm.
int TfrmNFSeCadastroAba::ExcluirLinhaAtual(TConjuntoRPS Conjunto, const QString& Titulo,
                                           const QString& Pergunta) {
    const int linha = LinhaAtual(Conjunto);
    if (!Editavel() || linha < 0)
        return -1;
    if (!Pergunta.isEmpty() && TMensagemControl::ShowConfirmacaoComTitulo(
                                   Titulo, Pergunta, framework::MB_DEFBUTTON2) != framework::mrYes)
        return -1;
    FSessao->ExcluirLinha(Conjunto, linha);
    ExibirGrade(Conjunto);
    return linha;
}

void TfrmNFSeCadastroAba::IncluirServicoClick() {
    if (!Editavel())
        return;
    // A line still being typed has to pass its check before another one starts. When it fails, the
    // refusal leaves before anything is changed and that line stays the one being typed.
    if (FLinhaServico >= 0) {
        const QString falta = ConferirLinhaParaNovaRPS(*FSessao, FLinhaServico);
        if (!falta.isEmpty())
            throw platform::base::ERecusa(falta);
        ConcluirLinhaServico(FLinhaServico);
    }
    const int linha = FSessao->NovaLinha(TConjuntoRPS::Itens);
    FLinhaServico = linha;
    ExibirGrade(TConjuntoRPS::Itens);
    AtualizarRemoverServico();
    lbPreviaRTC->setText(PreviaRTC(*FSessao, true));
    QTableWidget* g = Grade(TConjuntoRPS::Itens);
    // Column 1 is the service, shown by a combo box placed over the cell, so the focus must go to
    // that widget and not to the cell.
    g->setCurrentCell(linha, 1);
    if (QWidget* combo = g->cellWidget(linha, 1))
        combo->setFocus();
}

void TfrmNFSeCadastroAba::RemoverServicoClick() {
    const int linha = ExcluirLinhaAtual(TConjuntoRPS::Itens, t::kTituloExclusaoServico,
                                        t::kConfirmaExclusaoServico);
    if (linha < 0)
        return;
    if (FLinhaServico == linha)
        FLinhaServico = -1;
    else if (FLinhaServico > linha)
        --FLinhaServico;
    AtualizarRemoverServico();
    CalcularTotais();
    AtualizarPreviaRTC();
}

void TfrmNFSeCadastroAba::PaginaTrocada(int Indice) {
    if (!pgRPS)
        return;
    // The page left is kept before the new one replaces it, and the new one is recorded even while
    // loading, so the next change compares with the right page.
    QWidget* anterior = FPaginaAnterior;
    FPaginaAnterior = pgRPS->widget(Indice);
    if (FCarregando || !FSessao)
        return;
    // Leaving the documents page hides it again unless the RPS has documents.
    if (anterior == Pagina(t::kPgDocumentos) && FPaginaAnterior != anterior &&
        FExibirDocumentosAjuste) {
        // The flag drops before the visibility is recomputed, so a page change set off by that
        // step can't enter this branch again.
        FExibirDocumentosAjuste = false;
        AplicarVisibilidadePaginas();
    }
    // The title is found through the page pointer, as both lists share their positions. An unknown
    // page gives index -1 and an empty title, which ends the method below.
    const QString titulo = FTitulosPaginas.value(int(FOrdemPaginas.indexOf(FPaginaAnterior)));
    if (titulo != t::kPgValores && titulo != t::kPgReforma && titulo != t::kPgRevisao)
        return;
    if (!Editavel()) {
        AtualizarPreviaRTC();
        return;
    }
    // Entering a page of amounts settles the service line being typed: it is posted, dropped
    // without a question, or kept, in which case the label takes the preview text for an
    // unfinished line. With no such line the totals are simply recalculated.
    switch (TrocaPaginaRPS(*FSessao, FLinhaServico)) {
        case TTrocaPaginaRPS::tpGravar:
            ConcluirLinhaServico(FLinhaServico);
            return;
        case TTrocaPaginaRPS::tpDescartar:
            FSessao->ExcluirLinha(TConjuntoRPS::Itens, FLinhaServico);
            FLinhaServico = -1;
            ExibirGrade(TConjuntoRPS::Itens);
            AtualizarRemoverServico();
            AtualizarPreviaRTC();
            return;
        case TTrocaPaginaRPS::tpManter:
            lbPreviaRTC->setText(PreviaRTC(*FSessao, true));
            return;
        case TTrocaPaginaRPS::tpSemLinha:
            CalcularTotais();
            AtualizarPreviaRTC();
            return;
    }
}

// The other commands.

void TfrmNFSeCadastroAba::DocumentosAjusteClick() {
    if (!Editavel())
        return;
    // The flag must be set before the visibility is applied, and the page shown before it is
    // selected.
    FExibirDocumentosAjuste = true;
    AplicarVisibilidadePaginas();
    MostrarPagina(t::kPgDocumentos);
}

void TfrmNFSeCadastroAba::IncluirDocumentoClick() {
    if (!Editavel())
        return;
    const int linha = FSessao->NovaLinha(TConjuntoRPS::DocumentosAjuste);
    // A new document opens with its details on. Editing starts last, after the grid was redrawn
    // and its columns set, so those steps don't disturb the open editor.
    FExibirDetalhesAjuste = true;
    ExibirGrade(TConjuntoRPS::DocumentosAjuste);
    Grade(TConjuntoRPS::DocumentosAjuste)->setCurrentCell(linha, 0);
    AplicarColunasDocumentos();
    AplicarVisibilidadePaginas();
    EditarCelula(TConjuntoRPS::DocumentosAjuste, linha, 0);
}

void TfrmNFSeCadastroAba::ExcluirDocumentoClick() {
    if (ExcluirLinhaAtual(TConjuntoRPS::DocumentosAjuste, t::kTituloNFSe, t::kExcluirDocumento) < 0)
        return;
    AplicarColunasDocumentos();
    AplicarVisibilidadePaginas();
}

void TfrmNFSeCadastroAba::DetalhesDocumentoClick() {
    if (!Editavel())
        return;
    FExibirDetalhesAjuste = !FExibirDetalhesAjuste;
    AplicarColunasDocumentos();
}

void TfrmNFSeCadastroAba::IncluirUnidadeClick() {
    if (!Editavel())
        return;
    // The inner call runs first and gives the new row; column 2 is CIB in the units grid.
    EditarCelula(TConjuntoRPS::UnidadesImobiliarias,
                 NovaLinhaNaGrade(TConjuntoRPS::UnidadesImobiliarias, 2), 2);
}

void TfrmNFSeCadastroAba::ExcluirUnidadeClick() {
    ExcluirLinhaAtual(TConjuntoRPS::UnidadesImobiliarias, t::kTituloNFSe, t::kExcluirUnidade);
}

void TfrmNFSeCadastroAba::IncluirAjusteClick() {
    if (!Editavel())
        return;
    const int unidade = LinhaAtual(TConjuntoRPS::UnidadesImobiliarias);
    if (unidade < 0)
        throw platform::base::ERecusa(msg::kSelecioneUnidade);
    // The adjustment is tied to the unit by its ID_UNIDADE and not by its grid row, which changes
    // when units are deleted.
    const int numero = FSessao->Conjunto(TConjuntoRPS::UnidadesImobiliarias)
                           .Value(unidade, QStringLiteral("ID_UNIDADE"))
                           .toInt();
    EditarCelula(TConjuntoRPS::AjustesImobiliarios,
                 NovaLinhaNaGrade(TConjuntoRPS::AjustesImobiliarios, 1, numero), 1);
}

void TfrmNFSeCadastroAba::ExcluirAjusteClick() {
    ExcluirLinhaAtual(TConjuntoRPS::AjustesImobiliarios, t::kTituloNFSe, t::kExcluirAjuste);
}

void TfrmNFSeCadastroAba::IncluirLinhaCondominio(TConjuntoRPS Conjunto) {
    if (!Editavel())
        return;
    int vinculo = 0;
    if (Conjunto == TConjuntoRPS::DetalhesCondominio) {
        // A detail belongs to the charge selected when it is added.
        const int cobranca = LinhaAtual(TConjuntoRPS::CobrancasCondominio);
        // With no charge selected a detail has no owner, so nothing is added and no message is
        // shown.
        if (cobranca < 0)
            return;
        vinculo = FSessao->Conjunto(TConjuntoRPS::CobrancasCondominio)
                      .Value(cobranca, QStringLiteral("ID_COBRANCA"))
                      .toInt();
    }
    NovaLinhaNaGrade(Conjunto, 0, vinculo);
}

void TfrmNFSeCadastroAba::ExcluirLinhaCondominio(TConjuntoRPS Conjunto) {
    // Empty texts skip the confirmation, so the line goes at once.
    ExcluirLinhaAtual(Conjunto, {}, {});
}

void TfrmNFSeCadastroAba::ReutilizarTomadorClick(int RPSAnterior) {
    if (!Editavel())
        return;
    ReutilizarTomadorExteriorRPS(*FSessao, RPSAnterior);
    AplicarVisibilidadePaginas();
    ExibirMestre();
    AtualizarPreviaRTC();
}

// The save.

void TfrmNFSeCadastroAba::ConcluirEdicoes() {
    // The line being typed is posted as it stands (the save's checks judge it).
    if (FLinhaServico >= 0)
        ConcluirLinhaServico(FLinhaServico);
    // The field that still has the focus comes after the service line, so both are in the session
    // before GravarRPS reads it.
    ConcluirCampoEmDigitacao();
}

void TfrmNFSeCadastroAba::Salvar() {
    if (!FPermitida || FIndeterminada || !FSessao)
        return;
    TResultadoGravacaoRPS r;
    try {
        ConcluirEdicoes();
        // An exception from the pending edits or from the write ends as a warning, with the result
        // flags as they were, so the user can correct and save again.
        r = GravarRPS(*FSessao, FPermitida, !FIndeterminada);
    } catch (const std::exception& e) {
        AvisarValidacao(platform::db::ErrorText(e));
        return;
    }
    ExibirMestre();
    switch (r.Estado) {
        case TEstadoGravacaoRPS::rpsRejeitado:
            AvisarValidacao(r.Mensagem);
            return;
        case TEstadoGravacaoRPS::rpsConfirmado:
            FRetorno = r.Codigo;
            FResultadoOK = true;
            if (!r.Mensagem.trimmed().isEmpty())
                TMensagemControl::ShowAviso(t::kTituloNFSe, r.Mensagem);
            return;
        case TEstadoGravacaoRPS::rpsIndeterminado:
            // The outcome of the write is unknown, so a second save could record the RPS twice.
            // This flag makes Salvar return at its start and Editavel answer false, and the body
            // is disabled with the button.
            FIndeterminada = true;
            btConfirma->setEnabled(false);
            pnCorpo->setEnabled(false);
            ExibirMensagem(r.Mensagem);
            TMensagemControl::ShowAviso(t::kTituloNFSe, r.Mensagem);
            return;
    }
}

}  // namespace nfse
