// The manifest edit tab's commands: the adders of its child rows, the vehicle and driver
// look-ups, the trailer and toll sub-editors, and the CIOT preparation and link.
#include "framework/messages/core/mensagem_control.h"
#include "platform/base/erro.h"
#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "platform/fxutil/cpf_cnpj.h"
#include "platform/fxutil/texto.h"
#include "platform/ui/combo_colunas.h"
#include "registrations/vehicles/ui/frm_carro_busca.h"
#include "transport/ciot/composicao/store/composicao_ciot.h"
#include "transport/ciot/telas/ui/frm_ciot_cadastro.h"
#include "transport/ciot/telas/ui/frm_ciot_seletor.h"
#include "transport/mdfe/manifesto/core/regras_telas_mdfe.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"
#include "transport/mdfe/manifesto/core/validacao_cadastro_mdfe.h"
#include "transport/mdfe/manifesto/store/consultas_mdfe.h"
#include "transport/mdfe/telas/core/regras_cadastro_mdfe.h"
#include "transport/mdfe/telas/ui/frm_mdfe_cadastro.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>

namespace transport {

using framework::TMensagemControl;
using platform::base::Currency;
using platform::base::ERecusa;
using platform::db::CachedTable;
using G = TGrupoEdicaoMDFe;
namespace txt = textos_cadastro_mdfe;

namespace {

bool Sim(framework::TModalResult r) {
    return r == framework::mrYes;
}

// Upper-cases first, so a letter gives the same result whichever case it was typed in. The adders
// and BuscarCondutor both go through here, so a document is stored and looked up in the same form.
QString Digitos(const QString& texto) {
    return platform::fxutil::DigitosDocumento(texto.toUpper());
}

}  // namespace

// ---- child rows ----

void TfrmMDFeCadastro::IncluirFilho(TGrupoEdicaoMDFe Grupo, QWidget* entrada, bool vazia,
                                    const QList<QPair<QString, QVariant>>& valores,
                                    const std::function<void()>& limpar) {
    // Without an edit session there is no table to add to, and a locked tab accepts no more rows.
    // Both cases end silently, with the input left as typed.
    if (!FEdicao || FBloqueada)
        return;
    if (vazia) {
        // The column is required: the row could not be posted empty.
        entrada->setFocus();
        return;
    }
    CachedTable& t = FEdicao->ObterDados(Grupo);
    // Taken before the row exists, so that restoring it removes the new row as well as the values
    // written to it.
    const qint64 marca = t.SavePoint();
    try {
        const int l = FEdicao->IncluirLinha(Grupo);
        for (const auto& [campo, valor] : valores)
            t.SetValue(l, campo, valor);
        // The new row is already in the table here, so it is skipped by its index; otherwise it
        // would match itself and every addition would be refused. A row is a repeat only when all
        // compared fields agree: for the route, where ID_UF is the one field, adding "SP" twice is
        // refused.
        for (int r = 0; r < t.RowCount(); ++r) {
            if (r == l)
                continue;
            bool igual = true;
            for (const auto& [campo, valor] : valores) {
                // lookCidade carries the list's display text, so municipality rows are compared by
                // state and code alone.
                if (campo == QLatin1String("lookCidade") || campo == QLatin1String("DTHR"))
                    continue;
                // Both sides are compared as trimmed text, so a number held as an integer matches
                // the same number held as a string, and padding around a stored value does not
                // hide a repeat.
                if (t.Value(r, campo).toString().trimmed() != valor.toString().trimmed())
                    igual = false;
            }
            if (igual)
                throw ERecusa(QString::fromUtf8("O item informado já consta neste MDF-e."));
        }
        FEdicao->Postar(Grupo);
    } catch (...) {
        // Reached by the repeat refusal above as well as by a failure to fill or post. The rethrow
        // skips the refresh and limpar below, so the user's input stays in the editors to be
        // corrected.
        t.RestoreSavePoint(marca);
        throw;
    }
    // The grid shows a copy of the session's rows, so it must be refreshed before the cursor can
    // move to its last record, and the buttons are updated after that move.
    Espelhar(Grupo);
    Linhas(Grupo).MoveTo(Linhas(Grupo).RecordCount() - 1);
    AtualizarBotoes();
    // Clearing comes last, once the row is posted, and the focus returns to the input so that
    // several items can be entered in a row.
    limpar();
    entrada->setFocus();
}

void TfrmMDFeCadastro::IncluirMunicipio(TGrupoEdicaoMDFe Grupo, platform::ui::TComboColunas* lista,
                                        const char* campoUF, const QString& uf,
                                        const char* campoMunicipio) {
    // With nothing chosen in the list the value stays null, which IncluirFilho receives as an
    // empty input. The toInt() below would turn that null into 0, but the empty case returns
    // before any value is written.
    const QVariant municipio = lista->currentIndex() >= 0 ? lista->currentData() : QVariant();
    IncluirFilho(Grupo, lista, municipio.isNull(),
                 {{QString::fromLatin1(campoUF), uf},
                  {QString::fromLatin1(campoMunicipio), municipio.toInt()},
                  {QStringLiteral("lookCidade"), lista->currentText()}},
                 [lista] { lista->setCurrentIndex(-1); });
}

void TfrmMDFeCadastro::IncluirCarregamento() {
    IncluirMunicipio(G::mdCarregamento, cbMunicipioCarregamento, "ID_UF",
                     edUFCarregamento->text().trimmed(), "ID_MUNICIPIO");
}

void TfrmMDFeCadastro::IncluirPercurso() {
    const QString uf = cbUFPercurso->currentData().toString();
    // Nothing is cleared after adding, so the state stays selected in the list; pressing the
    // button again is then refused as a repeat.
    IncluirFilho(G::mdPercurso, cbUFPercurso, uf.isEmpty(), {{QStringLiteral("ID_UF"), uf}}, [] {});
}

// The state is read from the manifest header, not from the editor on the page, and this group
// names its columns differently from the loading group: ID_CIDADES_UF and ID_CIDADES_IBGE.
void TfrmMDFeCadastro::IncluirDescarregamento() {
    IncluirMunicipio(G::mdDescarregamento, cbMunicipioDescarregamento, "ID_CIDADES_UF",
                     ValorCabecalho(QStringLiteral("ID_UF_FINAL")).toString().trimmed(),
                     "ID_CIDADES_IBGE");
}

void TfrmMDFeCadastro::IncluirCondutor() {
    const QString cpf = Digitos(edCPFCondutor->text());
    // The CPF is checked before the name, so with both wrong the user hears about the CPF first. A
    // missing name raises nothing: IncluirFilho just moves the focus to it.
    const QString erro = ConferirCondutorMDFe(cpf);
    if (!erro.isEmpty())
        throw platform::base::EErro(erro);
    const QString nome = edNomeCondutor->text().trimmed();
    IncluirFilho(G::mdCondutores, edNomeCondutor, nome.isEmpty(),
                 {{QStringLiteral("NOME"), nome}, {QStringLiteral("ID_CPF"), cpf}}, [this] {
                     edNomeCondutor->clear();
                     edCPFCondutor->clear();
                 });
}

void TfrmMDFeCadastro::IncluirContratante() {
    const QString doc = Digitos(edContratante->text());
    // The checked option decides whether the document is tested as a CPF or a CNPJ, so the radio
    // button must agree with what was typed.
    const QString erro = ConferirDocumentoMDFe(doc, rbContratanteCPF->isChecked());
    if (!erro.isEmpty())
        throw platform::base::EErro(erro);
    IncluirFilho(G::mdContratantes, edContratante, doc.isEmpty(), {{QStringLiteral("CNPJ"), doc}},
                 [this] { edContratante->clear(); });
}

void TfrmMDFeCadastro::IncluirLacre() {
    const QString lacre = edLacre->text().trimmed();
    IncluirFilho(G::mdLacres, edLacre, lacre.isEmpty(), {{QStringLiteral("LACRE"), lacre}},
                 [this] { edLacre->clear(); });
}

void TfrmMDFeCadastro::IncluirAutorizado() {
    const QString doc = Digitos(edAutorizado->text());
    IncluirFilho(G::mdAutorizados, edAutorizado, doc.isEmpty(), {{QStringLiteral("N_DOC"), doc}},
                 [this] { edAutorizado->clear(); });
}

void TfrmMDFeCadastro::IncluirCIOT() {
    // IncluirFilho makes the same test, but the session's rows are read below before it is called.
    if (!FEdicao || FBloqueada)
        return;
    QStringList codigos;
    const CachedTable& t = FEdicao->ObterDados(G::mdCIOT);
    // The codes already in the manifest go to the check along with the input, so it can judge the
    // new code against them.
    for (int r = 0; r < t.RowCount(); ++r)
        codigos.append(t.Value(r, QStringLiteral("CIOT")).toString());
    const TConferenciaCIOTExterno c = ConferirCIOTExterno(edCIOT->text(), edCIOTDocumento->text(),
                                                          rbCIOTCPF->isChecked(), codigos);
    // Shown here instead of thrown, because the result also tells which of the two editors should
    // take the focus.
    if (!c.Mensagem.isEmpty()) {
        TMensagemControl::ShowAviso(txt::kTituloCIOT, c.Mensagem);
        (c.FocoNoCodigo ? edCIOT : edCIOTDocumento)->setFocus();
        return;
    }
    // The empty flag is always false because the check above has already ruled on both inputs. The
    // values stored are the ones the check returned, not the raw editor text.
    IncluirFilho(G::mdCIOT, edCIOT, false,
                 {{QStringLiteral("CIOT"), c.Codigo}, {QStringLiteral("CNPJ"), c.Documento}},
                 [this] {
                     edCIOT->clear();
                     edCIOTDocumento->clear();
                 });
}

// ---- look-ups ----

void TfrmMDFeCadastro::BuscarVeiculo() {
    if (!FEdicao || FBloqueada)
        return;
    QString placa = edPlaca->text().trimmed();
    // A typed plate goes straight to the look-up; the pick list opens only when the editor is
    // blank, and leaving it without a choice ends the command.
    if (placa.isEmpty()) {
        auto selecionar = Servicos().SelecionarPlaca;
        const bool escolhida = selecionar ? selecionar(this, FDefinicao, placa)
                                          : registrations::TfrmCarroBusca::SelecionarPlaca(
                                                this, FDefinicao, placa, true);
        if (!escolhida)
            return;
    }
    const QString digitada = placa.trimmed().toUpper();
    const QString normal = NormalizarPlacaMDFe(placa);
    QString uf;
    Currency tara;
    if (DadosVeiculoMDFe(normal, uf, tara, FDefinicao)) {
        // Any answer other than yes leaves the header as it was.
        if (!Sim(TMensagemControl::ShowCaixa(PerguntaVeiculoMDFe(normal, uf, tara),
                                             QString::fromUtf8("Confirmação"),
                                             framework::MB_PERGUNTA_NAO_PADRAO)))
            return;
        DefinirCabecalho(QStringLiteral("VEICULO_PLACA"), normal);
        DefinirCabecalho(QStringLiteral("VEICULO_UF"), uf);
        // A tare of zero is not written, so it cannot replace one already entered.
        if (tara > Currency())
            DefinirCabecalho(QStringLiteral("VEICULO_TARA"), QVariant::fromValue(tara));
        // The values were written to the header, not to the editors, so the page must be redrawn
        // from it.
        ExibirCabecalho();
        return;
    }
    if (normal != digitada) {
        DefinirCabecalho(QStringLiteral("VEICULO_PLACA"), normal);
        ExibirCabecalho();
    }
    ExibirMensagem(txt::kSemDadosVeiculo);
}

// Only fills in the name editor; the driver becomes a row when IncluirCondutor runs. The CPF must
// pass the same check as there before earlier manifests are searched.
void TfrmMDFeCadastro::BuscarCondutor() {
    const QString cpf = Digitos(edCPFCondutor->text());
    if (!ConferirCondutorMDFe(cpf).isEmpty()) {
        ExibirMensagem(txt::kCPFBuscaInvalido);
        return;
    }
    const QString nome = NomeCondutorMDFe(cpf, FDefinicao);
    if (nome.isEmpty()) {
        ExibirMensagem(txt::kCondutorSemHistorico);
        return;
    }
    if (Sim(TMensagemControl::ShowCaixa(PerguntaCondutorMDFe(nome),
                                        QString::fromUtf8("Confirmação"),
                                        framework::MB_PERGUNTA_NAO_PADRAO)))
        edNomeCondutor->setText(nome);
}

// ---- trailers and toll vouchers ----
void TfrmMDFeCadastro::IncluirReboque() {
    // One trailer editor at a time: FMarcaReboque holds a single save point, and a second editor
    // would overwrite the one the first needs for cancelling.
    if (!FEdicao || FBloqueada || FEditorReboque)
        return;
    TImplementoCIOT sugestao;
    // Asked for before the save point and the new row, so a failure here leaves the trailers
    // untouched.
    const bool sugerido = FEdicao->SugerirReboqueCIOT(ComporConsultaOperacaoCIOT(), sugestao);
    CachedTable& t = FEdicao->ObterDados(G::mdReboques);
    // Precedes the insertion, so cancelling the editor removes the new row altogether.
    FMarcaReboque = t.SavePoint();
    const int linha = FEdicao->IncluirLinha(G::mdReboques);
    if (sugerido) {
        t.SetValue(linha, QStringLiteral("PLACA"), sugestao.Placa);
        // State and Renavam are copied only when the suggestion has them, leaving the new row's
        // own values otherwise. The user can still change all of it in the editor.
        if (!sugestao.UF.isEmpty())
            t.SetValue(linha, QStringLiteral("UF"), sugestao.UF);
        if (!sugestao.Renavam.isEmpty())
            t.SetValue(linha, QStringLiteral("RENAVAN"), sugestao.Renavam);
    }
    EditarReboque(linha);
}

void TfrmMDFeCadastro::AlterarReboque() {
    const int linha = LinhaAtual(G::mdReboques);
    if (linha < 0 || FBloqueada || FEditorReboque)
        return;
    // No row is added here, so cancelling brings back the values the trailer had before the edit.
    FMarcaReboque = FEdicao->ObterDados(G::mdReboques).SavePoint();
    EditarReboque(linha);
}

// The trailer editor over the row; saving posts it, cancelling (or a failure to show it)
// brings the rows back to the save point taken before.
void TfrmMDFeCadastro::EditarReboque(int linha) {
    CachedTable& t = FEdicao->ObterDados(G::mdReboques);
    auto* editor = new TfrmMDFeReboqueCadastro(this);
    FEditorReboque = editor;
    try {
        editor->Ligar(t, linha, FUFs);
    } catch (...) {
        t.RestoreSavePoint(FMarcaReboque);
        // The pointer is what the guards of IncluirReboque and AlterarReboque test, so it is
        // cleared to let the user try again.
        FEditorReboque = nullptr;
        delete editor;
        throw;
    }
    editor->ConfigurarAcoes(
        [this, editor] {
            // Descarregar and Postar come before the closing steps. If either throws, the editor
            // stays open and the save point stays valid, so the user can correct the data or still
            // cancel.
            editor->Descarregar();
            FEdicao->Postar(G::mdReboques);
            FEditorReboque = nullptr;
            FecharSubEditor(editor);
            Espelhar(G::mdReboques);
        },
        [this, editor] {
            FEdicao->ObterDados(G::mdReboques).RestoreSavePoint(FMarcaReboque);
            // Cleared before the editor is closed, and the grid is refreshed last so that it shows
            // the restored rows.
            FEditorReboque = nullptr;
            FecharSubEditor(editor);
            Espelhar(G::mdReboques);
        });
    MostrarSubEditor(editor);
}

void TfrmMDFeCadastro::ExcluirConfirmando(TGrupoEdicaoMDFe Grupo, const QString& pergunta) {
    const int linha = LinhaAtual(Grupo);
    if (linha < 0 || FBloqueada)
        return;
    if (!Sim(TMensagemControl::ShowConfirmacao(pergunta, framework::MB_DEFBUTTON2)))
        return;
    // The row leaves the session's table, not the grid's copy, hence the refresh that follows.
    FEdicao->ObterDados(Grupo).DeleteRow(linha);
    Espelhar(Grupo);
}

void TfrmMDFeCadastro::ExcluirReboque() {
    ExcluirConfirmando(G::mdReboques, txt::kRemoverReboque);
}

void TfrmMDFeCadastro::IncluirValePedagio() {
    if (!FEdicao || FBloqueada || FEditorValePedagio)
        return;
    MostrarSubEditor(NovoEditorValePedagio(true));
}

// The toll editor, saving through the toll rules and closing on cancel.
TfrmMDFeValePedagioCadastro* TfrmMDFeCadastro::NovoEditorValePedagio(bool incluindo) {
    auto* editor = new TfrmMDFeValePedagioCadastro(this);
    FEditorValePedagio = editor;
    // Tells SalvarValePedagio whether to add a row or rewrite the current one. Unlike a new
    // trailer, a new voucher has no row until it is saved, so cancelling has nothing to restore.
    FIncluindoValePedagio = incluindo;
    editor->ConfigurarAcoes([this] { SalvarValePedagio(); },
                            [this, editor] {
                                FEditorValePedagio = nullptr;
                                FecharSubEditor(editor);
                            });
    return editor;
}

void TfrmMDFeCadastro::AlterarValePedagio() {
    const int linha = LinhaAtual(G::mdPedagios);
    if (linha < 0 || FBloqueada || FEditorValePedagio)
        return;
    const CachedTable& t = FEdicao->ObterDados(G::mdPedagios);
    TfrmMDFeValePedagioCadastro* editor = NovoEditorValePedagio(false);
    // The values are copied into the editor and the row number is not kept. SalvarValePedagio asks
    // for the current row again, so the grid's selection must stay on this voucher while the
    // editor is open.
    editor->edFornecedor->setText(t.Value(linha, QStringLiteral("CNPJFORN")).toString().trimmed());
    editor->edPagador->setText(t.Value(linha, QStringLiteral("CNPJPG")).toString().trimmed());
    editor->edComprovante->setText(t.Value(linha, QStringLiteral("NCOMPRA")).toString().trimmed());
    const QVariant valor = t.Value(linha, QStringLiteral("VALOR"));
    // A null amount is shown as 0.0.
    editor->edValor->setValue(valor.isNull() ? 0.0 : valor.value<Currency>().ToDouble());
    MostrarSubEditor(editor);
}

void TfrmMDFeCadastro::SalvarValePedagio() {
    TfrmMDFeValePedagioCadastro* editor = FEditorValePedagio;
    if (!editor)
        return;
    TValePedagioMDFe v;
    // Returns an error text, or an empty one with the checked values in v. The row is filled from
    // v, not from the editors.
    const QString erro = ConferirValePedagioMDFe(
        editor->edFornecedor->text(), editor->edPagador->text(), editor->edComprovante->text(),
        Currency::FromDoubleBankers(editor->edValor->value()), v);
    // Thrown before any row is touched; the editor remains open with what was typed.
    if (!erro.isEmpty())
        throw ERecusa(erro);
    CachedTable& t = FEdicao->ObterDados(G::mdPedagios);
    const qint64 marca = t.SavePoint();
    try {
        const int linha = FIncluindoValePedagio ? FEdicao->IncluirLinha(G::mdPedagios)
                                                : LinhaAtual(G::mdPedagios);
        // A negative row means that the grid no longer has a current voucher to rewrite. The
        // refusal passes through the catch below like any other failure.
        if (linha < 0)
            throw ERecusa(QString::fromUtf8("O vale-pedágio selecionado não foi encontrado."));
        t.SetValue(linha, QStringLiteral("CNPJFORN"), v.Fornecedor);
        // An empty payer is stored as null, which AlterarValePedagio turns back into empty text.
        t.SetValue(linha, QStringLiteral("CNPJPG"),
                   v.Pagador.isEmpty() ? QVariant() : QVariant(v.Pagador));
        t.SetValue(linha, QStringLiteral("NCOMPRA"), v.Comprovante);
        t.SetValue(linha, QStringLiteral("VALOR"), QVariant::fromValue(v.Valor));
    } catch (...) {
        t.RestoreSavePoint(marca);
        throw;
    }
    // Reached only when all values were written, so a failed save keeps the editor and its
    // contents.
    FEditorValePedagio = nullptr;
    FecharSubEditor(editor);
    Espelhar(G::mdPedagios);
}

void TfrmMDFeCadastro::ExcluirValePedagio() {
    ExcluirConfirmando(G::mdPedagios, txt::kRemoverValePedagio);
}

// ---- CIOT ----

bool TfrmMDFeCadastro::Rodoviario() {
    // The road modality is 0, and toInt() also gives 0 for a null value. The null test keeps a
    // manifest with no modality chosen from passing as road: 0 passes, while null and 1 both get
    // the notice.
    if (ValorCabecalho(QStringLiteral("ID_MODALIDADE")).toInt() == 0 &&
        !ValorCabecalho(QStringLiteral("ID_MODALIDADE")).isNull())
        return true;
    TMensagemControl::ShowAviso(txt::kTituloCIOT, txt::kSelecioneRodoviario);
    return false;
}

void TfrmMDFeCadastro::PrepararCIOTIntegrado() {
    if (!FEdicao || FBloqueada || !Rodoviario())
        return;
    std::int64_t operacao = 0;
    try {
        // The CIOT tab is given only the manifest's number and series, so a new manifest (number
        // 0) or one with pending changes has to be saved first.
        if (FEdicao->Numero() == 0 || FEdicao->TemAlteracoes()) {
            if (!Sim(TMensagemControl::ShowConfirmacao(txt::kSalvarAntesCIOT,
                                                       framework::MB_DEFBUTTON2)))
                return;
            // If saving raises, the catch below shows the reason and the CIOT tab is not opened.
            Gravar();
            DefinirTitulo(txt::kTitulo, true);
            ExibirMensagem(txt::kSalvoContinueCIOT);
        }
        TDependenciasCIOT dependencias;
        if (Servicos().ComporCIOT)
            Servicos().ComporCIOT(dependencias);
        else
            ComporCIOT(dependencias);
        operacao = Servicos().AbrirCIOTDoMDFe
                       ? Servicos().AbrirCIOTDoMDFe(this, FEdicao->Numero(), dependencias,
                                                    FEdicao->Serie())
                       // Without an owner: the CIOT tab, a register tab, would otherwise be
                       // shown as a child widget inside this one instead of as a dialog.
                       : TfrmCIOTCadastro::AbrirDoMDFe(nullptr, FEdicao->Numero(), FEdicao->Serie(),
                                                       dependencias);
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(txt::kTituloCIOT, platform::db::ErrorText(e));
        return;
    }
    // Zero means the CIOT tab ended without a confirmed operation, so there is nothing to link.
    // From here on the operation exists, which is why failures are handled in a separate block
    // with their own title.
    if (operacao == 0)
        return;
    try {
        const bool relida = FEdicao->VincularCIOTConfirmado(operacao);
        // Set whether or not the rows could be reread, because the link itself has been recorded
        // once the call returns.
        FTemGravacaoConfirmada = true;
        if (relida) {
            Espelhar(G::mdCIOT);
            TMensagemControl::ShowInformacao(txt::kTituloCIOT, txt::kCIOTVinculado);
        } else {
            // The link was recorded but the session was not reread, so the tab is locked and the
            // user is told to reopen the manifest.
            Bloquear();
            TMensagemControl::ShowAviso(txt::kTituloCIOTVinculado, txt::kVinculoGravadoReabra);
        }
    } catch (const std::exception& e) {
        // Only an unknown commit outcome locks the tab; after any other failure the user can go on
        // editing.
        if (FEdicao->ConfirmacaoIndeterminada())
            Bloquear();
        TMensagemControl::ShowAviso(txt::kTituloCIOTConfirmado, platform::db::ErrorText(e));
    }
}

void TfrmMDFeCadastro::VincularCIOTConfirmado() {
    if (!FEdicao || FBloqueada || !Rodoviario())
        return;
    try {
        TVinculoCIOT vinculo;
        // The plate comes from the header and is handed to the selector together with the
        // manifest's number and series.
        const QString placa = ValorCabecalho(QStringLiteral("VEICULO_PLACA")).toString();
        const bool escolhido =
            Servicos().SelecionarCIOT
                ? Servicos().SelecionarCIOT(this, FEdicao->Numero(), FEdicao->Serie(), placa,
                                            vinculo)
                : TfrmCIOTSeletor::Selecionar(this, FEdicao->Numero(), FEdicao->Serie(), placa,
                                              ComporConsultaVinculosCIOT(), vinculo);
        if (!escolhido)
            return;
        const QStringList divergencias =
            ReaproveitarCIOTNoMDFe(*FEdicao, ComporConsultaOperacaoCIOT(), vinculo);
        // The reuse works on the whole edit session, not just the CIOT group, so every grid and
        // the header are redrawn.
        EspelharTodos();
        ExibirCabecalho();
        // Shown after the redraw, so the user can compare the listed differences with the values
        // now on the tab.
        if (!divergencias.isEmpty())
            TMensagemControl::ShowAviso(
                txt::kTituloConfiraMDFe,
                txt::kValoresPreservados + divergencias.join(QStringLiteral("\r\n")));
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(txt::kTituloCIOT, platform::db::ErrorText(e));
    }
}

}  // namespace transport
