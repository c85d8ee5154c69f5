// The import wizard's behaviour: pages, the choice and reading of the note, the page checks,
// the installments' due dates and the import.
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/notas_fiscais.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/currency.h"
#include "platform/base/erro.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "platform/fxutil/texto.h"
#include "purchasing/entries/core/fechamento_nfentrada.h"
#include "purchasing/entries/store/fechamento_nfentrada_firedac.h"
#include "tools/nfeimport/datamodule/store/dtm_conexao.h"
#include "tools/nfeimport/datamodule/store/itens_nota_importacao.h"
#include "tools/nfeimport/datamodule/store/leitura_nfe_importacao.h"
#include "tools/nfeimport/note/core/gravacao_nota_importada.h"
#include "tools/nfeimport/wizard/ui/frm_principal.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QSysInfo>
#include <QTableWidget>

namespace tools::nfeimport {

using framework::TMensagemControl;
using platform::base::Currency;
using platform::db::MemoryTable;
namespace t = textos_assistente;
using P = TPaginaAssistente;

namespace {

// Built once, on the first call, and shared by the formatting below. The Brazilian locale writes
// 1234.5 with two decimals as "1.234,50", whatever the machine's own settings are.
const QLocale& Local() {
    static const QLocale local(QLocale::Portuguese, QLocale::Brazil);
    return local;
}

QString Moeda(Currency c) {
    return Local().toString(c.ToDouble(), 'f', 2);
}

double Numero(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>().ToDouble();
    return v.toDouble();
}

QColor Cor(TCorPainel c) {
    switch (c) {
        case TCorPainel::Azul:
            return QColor(Qt::blue);
        case TCorPainel::Verde:
            return QColor(Qt::green);
        case TCorPainel::Vermelho:
            return QColor(Qt::red);
    }
    // Reached only by a value outside the enum; the invalid colour keeps the function defined for
    // it.
    return {};
}

}  // namespace

// Changes page without checking anything: the checks belong to Avancar, which calls this only
// after they pass. Setting pagina_ here keeps the stack, the caption and the buttons on the same
// page.
void TfrmPrincipal::MostrarPagina(P pagina) {
    pagina_ = pagina;
    // The enum counts pages from 1 and the stacked widget from 0, so page 3 is index 2.
    pcPaginas->setCurrentIndex(int(pagina) - 1);
    lbPasso->setText(LegendaPagina(pagina));
    btVoltar->setEnabled(VoltarHabilitado(pagina));
    btAvancar->setText(LegendaAvancar(pagina));
    // The grids are refilled on each entry to their page, because they are copies of the memory
    // tables and do not follow them.
    if (pagina == P::Produtos)
        ExibirItens();
    if (pagina == P::Duplicatas)
        ExibirDuplicatas();
}

// Returns the form to "no note loaded" and to page 1. The file path is left alone, so a caller
// that must drop it clears edArquivo itself.
void TfrmPrincipal::Limpar() {
    for (QLineEdit* e : std::as_const(Campos))
        e->clear();
    // The minimum date stands for "not filled in"; VerificarArquivo reads it back as a null date.
    edDataEntrada->setDateTime(edDataEntrada->minimumDateTime());
    cbNatureza->setEditText(QString());
    dtm_.FIdFornecedorImportacao = 0;
    // With the tables closed, ExibirItens and ExibirDuplicatas take their inactive branch and
    // leave the grids empty.
    itens_.tmpMercadoria.Close();
    itens_.tmpDuplicata.Close();
    lbPainelFornecedor->clear();
    // The form's own palette replaces the panel colour left by the previous note.
    lbPainelFornecedor->setPalette(palette());
    lbSituacao->clear();
    lbSituacao->setPalette(palette());
    // The answer belongs to the note being dropped. Kept, it would make Importar word its question
    // by another note's status.
    situacao_.reset();
    notaCarregada_ = false;
    gdItens->setRowCount(0);
    gdDuplicatas->setRowCount(0);
    MostrarPagina(P::Arquivo);
}

// Copies the note just read into the widgets. The supplier fields are more than display:
// VerificarFornecedor builds the supplier record from their text and ConsultarSituacao takes the
// state from "Uf".
void TfrmPrincipal::Exibir() {
    const TDadosNotaLida& d = leitura_.Dados();
    // A name without a field in Campos is skipped, so a missing widget loses only its own value.
    const auto c = [this](const char* nome, const QString& texto) {
        if (QLineEdit* e = Campos.value(QString::fromLatin1(nome)))
            e->setText(texto);
    };
    c("Numero", QString::number(d.Numero));
    c("Serie", QString::number(d.Serie));
    c("Emissao", d.Emissao.toString(QStringLiteral("dd/MM/yyyy")));
    c("Chave", d.Chave);
    c("Protocolo", d.Protocolo);
    c("BaseIcms", Moeda(d.BaseIcms));
    c("Icms", Moeda(d.Icms));
    c("BaseSt", Moeda(d.BaseSt));
    c("ValorSt", Moeda(d.ValorSt));
    c("Produtos", Moeda(d.Produtos));
    c("TotalNota", Moeda(d.TotalNota));
    c("Frete", Moeda(d.Frete));
    c("Seguro", Moeda(d.Seguro));
    c("Outros", Moeda(d.Outros));
    c("Ipi", Moeda(d.Ipi));
    c("Desconto", Moeda(d.Desconto));
    c("CodigoFornecedor", QString::number(d.IdFornecedor));
    c("RazaoSocial", d.RazaoSocial);
    c("NomeFantasia", d.NomeFantasia);
    c("CnpjCpf", d.CnpjCpf);
    c("IeRg", d.IeRg);
    c("Telefone", d.Telefone);
    c("Endereco", d.Endereco);
    c("NumeroEndereco", d.NumeroEndereco);
    c("Complemento", d.Complemento);
    c("CodigoCidade", QString::number(d.CodigoCidade));
    c("Cidade", d.Cidade);
    c("Uf", d.Uf);
    c("Bairro", d.Bairro);
    c("Cep", d.Cep);
    edDataEntrada->setDateTime(d.Entrada);
    // The natures already used, the note's own typed in.
    cbNatureza->clear();
    const MemoryTable& n = dtm_.cdsNaturezaOp;
    for (int r = 0; r < n.RecordCount() && n.FieldCount() > 0; ++r)
        cbNatureza->addItem(n.ValueAt(r, 0).toString().trimmed());
    // Set after the list is filled, since adding the first item to an empty combo makes it current
    // and would overwrite the note's own text.
    cbNatureza->setEditText(d.NaturezaOperacao);
    const TPainel painel = PainelFornecedor(d.IdFornecedor);
    lbPainelFornecedor->setText(painel.Texto);
    // Starts from the label's present palette so that only the background role changes.
    QPalette p = lbPainelFornecedor->palette();
    p.setColor(QPalette::Window, Cor(painel.Cor));
    lbPainelFornecedor->setPalette(p);
    lbItens->setText(d.ContadorItens);
}

// Common end of both ways of reading a note. Everything is emptied before the error is shown,
// including the component's note list, so a partly read note cannot be queried or imported
// afterwards.
void TfrmPrincipal::FalhaLeitura(const QString& mensagem) {
    edArquivo->clear();
    Limpar();
    dtm_.FxNFe().NotasFiscais().Clear();
    TMensagemControl::ShowErro(t::kErroLeitura.arg(mensagem));
}

void TfrmPrincipal::Procurar() {
    // Cleared before the choice: a cancelled choice therefore leaves no note loaded, and page 1
    // will not let the user advance.
    Limpar();
    const QString arquivo = EscolherArquivo ? EscolherArquivo() : QString();
    if (arquivo.isEmpty())
        return;
    // Importar later passes this path on with the entry and, with its switch on, deletes the file
    // there. A failed read clears it again.
    edArquivo->setText(arquivo);
    try {
        leitura_.CarregarArquivo(arquivo);
    } catch (const platform::base::EErro& e) {
        FalhaLeitura(e.Mensagem());
        return;
    }
    // Set only once the reading has returned without an exception; page 1's check and the status
    // query both depend on it.
    notaCarregada_ = true;
    Exibir();
}

void TfrmPrincipal::Pesquisar() {
    Limpar();
    // A received document has no file of its own. The empty path is what keeps Importar from
    // deleting a file chosen earlier.
    edArquivo->clear();
    const QString xml = EscolherDocumento ? EscolherDocumento() : QString();
    if (xml.isEmpty())
        return;
    try {
        leitura_.CarregarTexto(xml);
    } catch (const platform::base::EErro& e) {
        FalhaLeitura(e.Mensagem());
        return;
    }
    notaCarregada_ = true;
    Exibir();
}

void TfrmPrincipal::ExibirItens() {
    MemoryTable& m = itens_.tmpMercadoria;
    if (!m.Active()) {
        gdItens->setRowCount(0);
        return;
    }
    // The loop walks the table by moving its cursor, so the current row is remembered and put back
    // at the end. A negative position means there was no row to return to.
    const int atual = m.RecNo();
    gdItens->setRowCount(m.RecordCount());
    const char* campos[] = {
        "numero",  "Codigo",      "DescricaoNota", "VlTotal",    "QtCompra",
        "Unidade", "QtEmbalagem", "QtUnitaria",    "VlUnitario", "VlUnitarioMaisImpostos"};
    for (int r = 0; r < m.RecordCount(); ++r) {
        m.MoveTo(r);
        // An item not tied to a product has a key below 1; its whole row is drawn in red, the
        // others in blue.
        const bool semProduto = m.Value(QStringLiteral("IdProduto")).toInt() < 1;
        for (int c = 0; c < 10; ++c) {
            const QVariant v = m.Value(QString::fromLatin1(campos[c]));
            QString texto;
            // Item 7 is shown as "007". Numbers get two decimals in column 3 and from column 8 on
            // (the amounts) and four in the rest (the quantities): 2.5 becomes "2,50" or "2,5000".
            if (c == 0)
                texto = QStringLiteral("%1").arg(v.toInt(), 3, 10, QLatin1Char('0'));
            else if (v.metaType() == QMetaType::fromType<Currency>() ||
                     v.typeId() == QMetaType::Double)
                texto = Local().toString(Numero(v), 'f', c == 3 || c >= 8 ? 2 : 4);
            else
                texto = v.toString().trimmed();
            auto* item = new QTableWidgetItem(texto);
            item->setForeground(semProduto ? QColor(Qt::red) : QColor(Qt::blue));
            gdItens->setItem(r, c, item);
        }
    }
    if (atual >= 0)
        m.MoveTo(atual);
}

void TfrmPrincipal::ExibirDuplicatas() {
    // Filling the cells would emit the table's change signals as if the user had typed in them, so
    // they are held back until the function returns.
    const QSignalBlocker bloqueio(gdDuplicatas);
    MemoryTable& d = itens_.tmpDuplicata;
    if (!d.Active()) {
        gdDuplicatas->setRowCount(0);
        lbTotalDuplicatas->clear();
        return;
    }
    gdDuplicatas->setRowCount(d.RecordCount());
    double total = 0;
    for (int r = 0; r < d.RecordCount(); ++r) {
        d.MoveTo(r);
        const double valor = Numero(d.Value(QStringLiteral("Valor")));
        total += valor;
        const QString textos[] = {
            d.Value(QStringLiteral("NumeroDoc")).toString(),
            d.Value(QStringLiteral("DtVencimento")).toDate().toString(QStringLiteral("dd/MM/yyyy")),
            Local().toString(valor, 'f', 2)};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            // Only column 1, the due date, stays editable; number and amount come from the note.
            if (c != 1)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            gdDuplicatas->setItem(r, c, item);
        }
    }
    lbTotalDuplicatas->setText(Local().toString(total, 'f', 2));
}

// Writes a typed due date to the installment table, not to the grid. A closed table, an absent row
// or an invalid date returns false without a message; a date refused against the issue date is
// also reported.
bool TfrmPrincipal::AlterarVencimento(int linha, const QDate& data) {
    MemoryTable& d = itens_.tmpDuplicata;
    // The order counts: MoveTo runs only on an open table, and it also leaves the cursor on the
    // row that Edit changes below.
    if (!d.Active() || !d.MoveTo(linha) || !data.isValid())
        return false;
    if (!VencimentoValido(data, leitura_.Dados().Emissao.date())) {
        TMensagemControl::ShowErro(t::kVencimentoAntesEmissao);
        return false;
    }
    d.Edit();
    d.SetValue(QStringLiteral("DtVencimento"), data);
    d.Post();
    return true;
}

bool TfrmPrincipal::VerificarArquivo() {
    const QDateTime entrada = edDataEntrada->dateTime();
    // An edit still at its minimum counts as empty, and the validation then receives a null date
    // instead of a very old one.
    const bool temEntrada = entrada > edDataEntrada->minimumDateTime();
    const auto falha =
        ValidarPaginaArquivo(notaCarregada_, temEntrada ? entrada.date() : QDate(),
                             leitura_.Dados().Emissao.date(), cbNatureza->currentText());
    if (!falha)
        return true;
    // The rule names the field at fault, and the focus goes there before the message, so the user
    // is on it when the dialog closes. Any other failure, such as no note, points to the file
    // button.
    if (falha->Campo == QLatin1String("edDataEntrada"))
        edDataEntrada->setFocus();
    else if (falha->Campo == QLatin1String("cbNatureza"))
        cbNatureza->setFocus();
    else
        btProcurar->setFocus();
    TMensagemControl::ShowErro(falha->Mensagem);
    return false;
}

// Registers or updates the supplier, with the user's consent, before the items page opens. Code 0
// means a supplier not yet registered. Any answer other than "yes" leaves the database untouched
// and the wizard on this page.
bool TfrmPrincipal::VerificarFornecedor() {
    const int codigo = Campos.value(QStringLiteral("CodigoFornecedor"))->text().toInt();
    if (TMensagemControl::ShowConfirmacao(PerguntaFornecedor(codigo)) != framework::mrYes)
        return false;
    const auto v = [this](const char* nome) {
        return Campos.value(QString::fromLatin1(nome))->text().trimmed();
    };
    TFornecedor f;
    f.IdFornecedor = codigo;
    f.RazaoSocial = v("RazaoSocial");
    f.NomeFantasia = v("NomeFantasia");
    f.CnpjCpf = v("CnpjCpf");
    f.IeRg = v("IeRg");
    f.Endereco = v("Endereco");
    f.Numero = v("NumeroEndereco");
    f.Complemento = v("Complemento");
    f.Bairro = v("Bairro");
    f.Cidade = v("Cidade");
    f.Uf = v("Uf");
    f.Cep = v("Cep");
    f.Telefone = platform::fxutil::SomenteNumeros(v("Telefone"));
    int chave = 0;
    // An EAbort ends the step quietly, without a message from here; other exceptions pass on to
    // the caller.
    try {
        chave = dtm_.AtualizarFornecedor(f);
    } catch (const framework::EAbort&) {
        return false;
    }
    if (chave <= 0)
        return false;
    // codigo still holds the value from before the write, which is how an update is told from a
    // new registration.
    if (codigo > 0)
        TMensagemControl::ShowAviso(QStringLiteral("Atualização"), t::kFornecedorAtualizado);
    else
        TMensagemControl::ShowAviso(QStringLiteral("Cadastro"), t::kFornecedorCadastrado);
    // Importar takes the supplier from this key, both for the duplicate check and for the entry's
    // header.
    dtm_.FIdFornecedorImportacao = chave;
    Campos.value(QStringLiteral("CodigoFornecedor"))->setText(QString::number(chave));
    return true;
}

bool TfrmPrincipal::VerificarProdutos() {
    MemoryTable& m = itens_.tmpMercadoria;
    try {
        // A row still being edited is posted first, so that the lists below are drawn from what
        // the user last typed. Posting may refuse the row, which stops the page.
        if (m.Active() && m.State() != MemoryTable::RowState::Browse)
            itens_.PostarLinha();
    } catch (const platform::base::EErro& e) {
        TMensagemControl::ShowErro(e.Mensagem());
        return false;
    }
    const QString falha = ValidarPaginaProdutos(
        itens_.ListarProdutosNaoCadastrados(), itens_.ListarProdutosSemGradeSetada(),
        itens_.ListarProdutosSemCSOSN(), itens_.ListarProdotosComCFOPInvalido(),
        dtm_.Chaves().IgnorarGrade);
    if (falha.isEmpty())
        return true;
    TMensagemControl::ShowErro(falha);
    return false;
}

// Shared by the button and F12. The key does not go through the button, so the enabled state is
// tested here; without it F12 could import again after Importar has disabled the button.
void TfrmPrincipal::Avancar() {
    if (!btAvancar->isEnabled())
        return;
    switch (pagina_) {
        case P::Arquivo:
            if (VerificarArquivo())
                MostrarPagina(P::Fornecedor);
            break;
        case P::Fornecedor:
            if (VerificarFornecedor())
                MostrarPagina(P::Produtos);
            break;
        case P::Produtos:
            // A note without installments skips page 4 and goes straight to the final page.
            if (VerificarProdutos())
                MostrarPagina(ProximaPagina(P::Produtos, leitura_.Dados().PossuiDuplicatas));
            break;
        case P::Duplicatas:
            MostrarPagina(P::Conferencia);
            break;
        case P::Conferencia:
            Importar();
            break;
    }
}

void TfrmPrincipal::Voltar() {
    if (btVoltar->isEnabled())
        MostrarPagina(P::Arquivo);
}

// Asks, checks for a duplicate, writes the entry, closes it if so configured, deletes the file if
// so configured, and ends the wizard. gravada_ marks the point after which a failure must no
// longer allow another try.
void TfrmPrincipal::Importar() {
    // Filled in by PerguntaImportacao: when true, the dialog opens on its second button, so a
    // hasty Enter does not import.
    bool padraoNao = false;
    const QString pergunta = PerguntaImportacao(situacao_, padraoNao);
    if (TMensagemControl::ShowConfirmacao(pergunta, padraoNao ? framework::MB_DEFBUTTON2 : 0) !=
        framework::mrYes)
        return;
    btAvancar->setEnabled(false);
    gravada_ = false;
    const TDadosNotaLida& d = leitura_.Dados();
    try {
        // With DeletaNota on, an entry already made is not an obstacle and this check is skipped.
        if (!dtm_.Chaves().DeletaNota &&
            dtm_.NotaFiscalJaLancada(dtm_.FIdFornecedorImportacao, d.Numero,
                                     QString::number(d.Serie)))
            throw platform::db::DbError(t::kJaDigitada);
        TMensagemControl::ShowAguardar(t::kAguarde);
        TCabecalhoNotaImportada c;
        c.IdFornecedor = dtm_.FIdFornecedorImportacao;
        c.Numero = d.Numero;
        c.Serie = QString::number(d.Serie);
        c.DataEmissao = d.Emissao.date();
        // The entry date and the nature are taken from page 1's widgets, where the user may have
        // changed them; the amounts come from the note as read.
        c.DataEntrada = edDataEntrada->date();
        c.NaturezaOperacao = cbNatureza->currentText().trimmed();
        c.TotalNota = d.TotalNota.ToDouble();
        c.TotalProdutos = d.Produtos.ToDouble();
        c.Desconto = d.Desconto.ToDouble();
        c.ICMS = d.Icms.ToDouble();
        c.BaseICMS = d.BaseIcms.ToDouble();
        c.ICMSST = d.ValorSt.ToDouble();
        c.BaseICMSST = d.BaseSt.ToDouble();
        c.IPI = d.Ipi.ToDouble();
        c.Despesas = d.Outros.ToDouble();
        c.Seguro = d.Seguro.ToDouble();
        c.Frete = d.Frete.ToDouble();
        // The waiting notice is closed before the error is shown. The bare throw keeps the
        // exception's type, on which the outer handlers depend.
        try {
            itens_.CadastrarNotaFiscal(c, edArquivo->text());
        } catch (...) {
            TMensagemControl::FecharAguardar();
            throw;
        }
        gravada_ = true;
        // Switch 3: the open entry closed by purchasing's closing (stock, costs, payables);
        // refused or failed, it stays open with the warning.
        const bool fechada = !dtm_.Chaves().FechaNota || FecharNota(c);
        TMensagemControl::FecharAguardar();
        // When the closing did not succeed, FecharNota has already shown its warning, and no
        // success message follows it.
        if (fechada)
            TMensagemControl::ShowInformacao(QStringLiteral("Sucesso"), t::kSucesso);
        // The file goes only after the entry is recorded. The removal is the last operand, so it
        // is tried only with the switch on and a path present.
        const QString arquivo = edArquivo->text().trimmed();
        if (dtm_.Chaves().DeletaArquivoXML && !arquivo.isEmpty() && !QFile::remove(arquivo))
            throw platform::db::DbError(t::kErroDeletarArquivo.arg(arquivo));
    } catch (const EImportacaoNotaIndeterminada& e) {
        // It is not known whether the entry was recorded, so the button stays disabled: a second
        // try could enter the note twice.
        TMensagemControl::ShowErro(e.Mensagem());
        return;
    } catch (const platform::base::EErro& e) {
        TMensagemControl::ShowErro(t::kFalhaImportacao.arg(e.Mensagem()));
        // A note refused as already entered leaves gravada_ false and may be tried again; a failed
        // file deletion comes after the entry and keeps the button disabled.
        btAvancar->setEnabled(!gravada_);
        return;
    }
    edArquivo->clear();
    Limpar();
    FecharCom(QDialog::Accepted);
}

// Failures become a warning text instead of an exception, because the entry is already recorded
// and Importar must go on. An empty text means the entry was closed.
bool TfrmPrincipal::FecharNota(const TCabecalhoNotaImportada& c) {
    QString aviso;
    try {
        // The entry's key is looked up by supplier, number and series among the open entries, the
        // highest being the latest.
        platform::db::Query q(dtm_.sqlConexaoBD());
        q.Open(QStringLiteral("select max(NFE_IDNFENTRADA) from TBNFENTRADA where "
                              "NFE_IDFORNECEDOR = ? and NFE_IDTIPODOCUMENTO = '55' and "
                              "NFE_NUMERO = ? and NFE_SERIE = ? and NFE_SITUACAO = 'A'"),
               {c.IdFornecedor, c.Numero, c.Serie});
        const int nota = q.Fields(0).Value().toInt();
        q.Close();
        purchasing::TDadosFechamentoNFEntrada dados;
        dados.Nota = nota;
        dados.GerarDuplicatas = true;
        dados.Usuario = QStringLiteral("NFEIMPORT");
        dados.Terminal = QSysInfo::machineHostName();
        purchasing::TRepositorioFechamentoNFEntradaFireDAC repositorio(dtm_.Definicao());
        QStringList linhas;
        if (!purchasing::FecharNFEntrada(repositorio, dados, linhas))
            aviso = t::kNaoFechada.arg(linhas.join(QStringLiteral("<br>")));
    } catch (const purchasing::EFechamentoNFEntradaIndeterminado& e) {
        // The outcome of the closing is unknown here, so the message is shown as it is, without
        // the text saying that the entry was not closed.
        aviso = e.Mensagem();
    } catch (const std::exception& e) {
        aviso = t::kNaoFechada.arg(platform::db::ErrorText(e));
    }
    if (aviso.isEmpty())
        return true;
    // The waiting notice is taken down first so that it does not stand over the warning.
    TMensagemControl::FecharAguardar();
    TMensagemControl::ShowAviso(windowTitle(), aviso);
    return false;
}

void TfrmPrincipal::ConsultarSituacao() {
    if (!notaCarregada_ || dtm_.FxNFe().NotasFiscais().Count() == 0) {
        TMensagemControl::ShowErro(t::kSemNota);
        return;
    }
    QString chave = leitura_.Dados().Chave;
    // Spaces are dropped before the test, so a key made only of spaces counts as missing.
    chave.remove(QLatin1Char(' '));
    if (chave.isEmpty()) {
        TMensagemControl::ShowErro(t::kSemChave);
        return;
    }
    // The previous answer goes before the new query: if this one fails, the panel stays empty and
    // Importar does not rely on an old status.
    lbSituacao->clear();
    lbSituacao->setPalette(palette());
    situacao_.reset();
    // The query may bring the loaded note up to date: the note as read is put back, so that
    // the entry keeps the XML of the file.
    dfe::nfe::NotaFiscal& nota = dtm_.FxNFe().NotasFiscais().Items(0);
    const QString original = nota.XMLOriginal();
    try {
        dtm_.FxNFe().Configuracoes().WebServices().SetUF(
            Campos.value(QStringLiteral("Uf"))->text().trimmed().toUpper());
        const bool consultou = dtm_.FxNFe().Consultar();
        // Put back before the result is examined, so a query that reports failure restores the
        // note as well.
        nota.SetXMLOriginal(original);
        if (!consultou)
            throw platform::db::DbError(t::kConsultaFalhou);
        const auto& consulta = dtm_.FxNFe().WebServices().Consulta();
        situacao_ = TSituacaoConsultada{consulta.cStat, consulta.XMotivo};
    } catch (const std::exception& e) {
        // Needed when Consultar itself threw and the line above was never reached.
        if (nota.XMLOriginal() != original)
            nota.SetXMLOriginal(original);
        TMensagemControl::ShowErro(t::kErroConsulta.arg(platform::db::ErrorText(e)));
        return;
    }
    const TPainel painel = PainelSituacao(*situacao_);
    lbSituacao->setText(painel.Texto);
    QPalette p = lbSituacao->palette();
    p.setColor(QPalette::Window, Cor(painel.Cor));
    lbSituacao->setPalette(p);
}

// F12 advances from any page and is reported as handled; other keys keep the base form's
// behaviour.
bool TfrmPrincipal::FormKeyDown(QKeyEvent& tecla) {
    if (tecla.key() == Qt::Key_F12) {
        Avancar();
        return true;
    }
    return TfrmBasico::FormKeyDown(tecla);
}

}  // namespace tools::nfeimport
