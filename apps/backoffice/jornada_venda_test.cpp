// The sale of the first day: the company of the first start, a customer, a brand, a product and
// a quote, each typed into the windows the main menu opens; the quote exported to an order,
// which "Pedidos" shows with the quote's items; the order's export to an outgoing
// note refused while the product's tax tables do not exist, then, with the tables registered and
// the reform's rule of its classification, a note with the product's fiscal data and the
// company's regime; the NF-e settings saved, after which the list offers the note's sending.
#include "apps/backoffice/jornada_backoffice.h"
#include "framework/app/ui/frm_principal_new.h"
#include "framework/company/ui/frm_empresa_cadastro.h"
#include "framework/forms/ui/frm_identificacao_cadastro.h"
#include "framework/messages/ui/exibidor_qt.h"
#include "framework/session/store/usuario.h"
#include "framework/settings/core/editores_configuracao.h"
#include "framework/settings/ui/frm_central_configuracoes.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/shell/ui/servicos_principal.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/servico_teste.h"
#include "invoicing/nfeconfig/ui/frm_nfeletronica_config.h"
#include "invoicing/telas/ui/frm_nfsaida_manutencao.h"
#include "platform/base/currency.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "products/product/ui/frm_produto_cadastro_aba.h"
#include "products/product/ui/frm_produto_manutencao.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "registrations/customers/ui/frm_cliente_cadastro.h"
#include "registrations/customers/ui/frm_cliente_manutencao.h"
#include "registrations/registries/ui/frm_identificacoes.h"
#include "sales/orders/ui/frm_pedido_cadastro.h"
#include "sales/orders/ui/frm_pedido_editor_item.h"
#include "sales/orders/ui/frm_pedido_manutencao.h"
#include "sales/quotes/ui/frm_orcamento_cadastro.h"
#include "sales/quotes/ui/frm_orcamento_imprimir.h"
#include "sales/quotes/ui/frm_orcamento_manutencao.h"
#include "tax/rtc/ui/frm_rtc_regra.h"
#include "tax/tabelaipi/ui/frm_tabela_ipi.h"
#include "tax/tabelapiscofins/ui/frm_tabela_pis_cofins.h"

namespace backoffice::teste {

namespace {

// The texts of a grid's cells, a row a line, the cells apart by " | ".
QString TextosGrade(platform::ui::TGradeDados& grade) {
    QStringList linhas;
    const QAbstractItemModel* m = grade.Modelo();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList celulas;
        for (int c = 0; c < m->columnCount(); ++c)
            celulas << m->data(m->index(r, c)).toString();
        linhas << celulas.join(QStringLiteral(" | "));
    }
    return linhas.join(QLatin1Char('\n'));
}

}  // namespace

void JornadaBackoffice::VendaAteNota() {
    // The main window's first start asks for the company: typed into its window. A bakery of
    // the Simples Nacional sells what it bakes, which no purchase brings into stock; it also
    // takes orders for cakes and services: the general service order.
    ASSERT_NO_FATAL_FAILURE(EntrarComPrimeiraEmpresa({
        .razaoSocial = "PADARIA ESTRELA LTDA",
        .nomeFantasia = "PADARIA ESTRELA",
        .cnpjCpf = "11222333000181",
        .inscricaoEstadual = "110042490114",
        .fone = "1133334444",
        .endereco = "RUA AUGUSTA",
        .numero = "100",
        .bairro = "CONSOLACAO",
        .uf = "SP",
        .cidade = QString::fromUtf8("São Paulo"),
        .cep = "01305000",
        .responsavel = "ANA SOUZA",
        .serieMDFe = 1,
        .regimeTributario = "S",
        .utilizaOS = "1",
        .vendeSemEstoque = true,
        .vendeSemEstoquePreVenda = true,
    }));
    EXPECT_EQ(Valor("select EMP_RAZAOSOCIAL from TBEMPRESA where EMP_IDEMPRESA = 1").toString(),
              "PADARIA ESTRELA LTDA");
    EXPECT_EQ(Valor("select EMP_UF from TBEMPRESA").toString(), "SP");
    janelas_->Dialogos.clear();

    // A customer from "Clientes": a person of São Paulo.
    auto* clientes =
        AbrirMenu<registrations::TfrmClienteManutencao>(QStringLiteral("btnCadCliente"));
    ASSERT_NE(clientes, nullptr);
    clientes->cad_Novo->trigger();
    QApplication::processEvents();
    registrations::TfrmClienteCadastro* c = clientes->Editor();
    ASSERT_NE(c, nullptr) << qPrintable(Mensagens());
    Escolher(c->cbUF, "SP");
    Digitar(c->edRazaoSocial, "maria da silva");
    EXPECT_EQ(c->edRazaoSocial->text(), "MARIA DA SILVA");
    Digitar(c->edCNPJCPF, "52998224725");
    EscolherTexto(c->cbCidade, QString::fromUtf8("São Paulo"));
    c->btConfirma->click();
    QApplication::processEvents();
    ASSERT_EQ(clientes->Editor(), nullptr) << qPrintable(Mensagens());
    cliente_ = clientes->CodigoSelecionado();
    const int cliente = cliente_;
    EXPECT_GT(cliente, 0);
    EXPECT_EQ(clientes->Lista.Value("CLI_RAZAOSOCIAL").toString(), "MARIA DA SILVA");
    janelas_->Dialogos.clear();

    // A product needs a brand, which a new database has none of: one from "Marcas".
    // Enter in the description, the last field, saves.
    const int codigoMarca = MarcaDigitada(QStringLiteral("CASA"));
    ASSERT_GT(codigoMarca, 0);

    // A product from "Produtos": a Simples Nacional sale, CFOP 5102 and CSOSN 102.
    products::TfrmProdutoManutencao* produtos = nullptr;
    products::TfrmProdutoCadastroAba* p =
        NovoProdutoDigitado(produtos, "bolo de fuba", codigoMarca);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Titulo(), "Novo produto");
    p->Digitar("PROD_IDSITTRIBUTARIA", "T");
    p->Digitar("PROD_CODNCM", "19059090");
    p->Digitar("PROD_CFOP", 5102);
    p->Digitar("PROD_CSOSN", "102");
    p->Digitar("PROD_VLRUNITARIO", QVariant::fromValue(*platform::base::Currency::Parse("19,99")));
    p->btConfirma->click();
    QApplication::processEvents();
    ASSERT_EQ(produtos->Editor(), nullptr) << qPrintable(Mensagens());
    produto_ = Valor("select max(PROD_IDPRODUTO) from TBPRODUTO").toInt();
    const int produto = produto_;
    EXPECT_EQ(Valor("select PROD_DESCRICAO from TBPRODUTO where PROD_IDPRODUTO = ?", {produto})
                  .toString(),
              "BOLO DE FUBA");
    EXPECT_EQ(Valor("select PROD_CFOP || '/' || PROD_CSOSN || '/' || PROD_CODNCM || '/' || "
                    "PROD_IDMARCA from TBPRODUTO where PROD_IDPRODUTO = ?",
                    {produto})
                  .toString(),
              QStringLiteral("5102/102/19059090/%1").arg(codigoMarca));
    janelas_->Dialogos.clear();

    // A quote from "Orçamentos": the customer, three cakes; saved, its printing left.
    auto* orcamentos = AbrirMenu<sales::TfrmOrcamentoManutencao>(sales::kMenuOrcamentos);
    ASSERT_NE(orcamentos, nullptr);
    orcamentos->cad_Novo->trigger();
    QApplication::processEvents();
    sales::TfrmOrcamentoCadastro* orcamento = orcamentos->Ficha();
    ASSERT_NE(orcamento, nullptr) << qPrintable(Mensagens());
    Escolher(orcamento->SeletorCliente->Combo, cliente);
    orcamento->IncluirProdutoClick();
    sales::TfrmPedidoEditorItem* itemOrcamento = orcamento->EditorItem();
    ASSERT_NE(itemOrcamento, nullptr);
    Escolher(itemOrcamento->SeletorProduto->Combo, produto);
    Digitar(itemOrcamento->edQuantidade, "3");
    EXPECT_EQ(itemOrcamento->lbValorTotal->text(), "59,97");
    ASSERT_TRUE(itemOrcamento->Salvar()) << qPrintable(Mensagens());
    QApplication::processEvents();
    EXPECT_EQ(orcamento->lbSubTotal->text(), "59,97");
    EXPECT_EQ(orcamento->lbValorTotal->text(), "59,97");
    EXPECT_TRUE(TextosGrade(*orcamento->grdItens).contains(QStringLiteral("BOLO DE FUBA")))
        << qPrintable(TextosGrade(*orcamento->grdItens));
    orcamento->btConfirma->click();
    QApplication::processEvents();
    ASSERT_EQ(orcamentos->Ficha(), nullptr) << qPrintable(Mensagens());
    const int numeroOrcamento = Valor("select max(ORC_IDORCAMENTO) from TBORCAMENTO").toInt();
    ASSERT_GT(numeroOrcamento, 0);
    // The saved quote goes on to its print tab, which the user closes.
    const auto impressoes = principal_->findChildren<sales::TfrmOrcamentoImprimir*>();
    ASSERT_EQ(impressoes.size(), 1) << qPrintable(Mensagens());
    EXPECT_TRUE(impressoes.first()->windowTitle().startsWith(
        QString::fromUtf8("Orçamento %1").arg(numeroOrcamento)))
        << qPrintable(impressoes.first()->windowTitle());
    FecharAba(impressoes.first());
    EXPECT_TRUE(principal_->findChildren<sales::TfrmOrcamentoImprimir*>().isEmpty());
    ASSERT_TRUE(orcamentos->Lista.Locate({"ORC_IDORCAMENTO"}, {numeroOrcamento}));
    EXPECT_EQ(orcamentos->Lista.Value("SITUACAO").toString().trimmed(), "Aberto");
    EXPECT_EQ(orcamentos->Lista.Value("ORC_CLINOME").toString(), "MARIA DA SILVA");
    const QString listaOrcamentos = TextosGrade(*orcamentos->gridDados);
    EXPECT_TRUE(
        listaOrcamentos.contains(QStringLiteral(" | 59,97 | 0,00 | 59,97 | MARIA DA SILVA")))
        << qPrintable(listaOrcamentos);
    orcamentos->gridDados->SelecionarPosicoes({orcamentos->Lista.RecNo()});
    orcamentos->AtualizarAcoes();
    EXPECT_TRUE(orcamentos->cad_ExportarPedido->isEnabled());
    janelas_->Dialogos.clear();
    // Exported to an order from the list: asked first, then the success; the quote is then an
    // order's and cannot be exported again.
    janelas_->ResponderDialogo(framework::mrYes);
    orcamentos->cad_ExportarPedido->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(Mensagens().contains(
        QString::fromUtf8("CHEFE, Deseja realmente efetuar a exportação deste Orçamento para "
                          "Pedido ?")))
        << qPrintable(Mensagens());
    EXPECT_TRUE(Mensagens().endsWith(QString::fromUtf8("Orçamento exportado com sucesso!")))
        << qPrintable(Mensagens());
    ASSERT_TRUE(orcamentos->Lista.Locate({"ORC_IDORCAMENTO"}, {numeroOrcamento}));
    EXPECT_EQ(orcamentos->Lista.Value("SITUACAO").toString().trimmed(), "Pedido");
    orcamentos->gridDados->SelecionarPosicoes({orcamentos->Lista.RecNo()});
    orcamentos->AtualizarAcoes();
    EXPECT_FALSE(orcamentos->cad_ExportarPedido->isEnabled());
    EXPECT_FALSE(orcamentos->cad_ExportarNota->isEnabled());
    FecharAba(orcamentos);
    janelas_->Dialogos.clear();

    // The order in "Pedidos", with the quote's customer, items and total.
    auto* pedidos = AbrirMenu<sales::TfrmPedidoManutencao>(QStringLiteral("btnPedido"));
    ASSERT_NE(pedidos, nullptr);
    const int numeroPedido = Valor("select max(ID_PEDIDO) from TB_PEDIDO").toInt();
    ASSERT_GT(numeroPedido, 0) << qPrintable(Mensagens());
    ASSERT_TRUE(pedidos->Lista.Locate({"ID_PEDIDO"}, {numeroPedido}));
    EXPECT_EQ(pedidos->Lista.Value("CLIENTE_RAZAOSOCIAL").toString(), "MARIA DA SILVA");
    const QString listaPedidos = TextosGrade(*pedidos->gridDados);
    EXPECT_TRUE(listaPedidos.contains(QStringLiteral(" | 59,97 | MARIA DA SILVA")))
        << qPrintable(listaPedidos);
    pedidos->gridDados->SelecionarPosicoes({pedidos->Lista.RecNo()});
    pedidos->AtualizarAcoes();
    pedidos->EditarPedidoClick();
    QApplication::processEvents();
    auto* pedido = dynamic_cast<sales::TfrmPedidoCadastro*>(pedidos->CadastroExibido());
    ASSERT_NE(pedido, nullptr) << qPrintable(Mensagens());
    EXPECT_EQ(pedido->SeletorCliente->Combo->currentData().toInt(), cliente);
    EXPECT_EQ(pedido->lbValorTotal->text(), "59,97");
    const QString itensPedido = TextosGrade(*pedido->grdItens);
    EXPECT_TRUE(itensPedido.contains(QStringLiteral("BOLO DE FUBA"))) << qPrintable(itensPedido);
    EXPECT_TRUE(itensPedido.contains(QStringLiteral("59,97"))) << qPrintable(itensPedido);
    EXPECT_EQ(Valor("select count(*) || '/' || cast(sum(QT_PEDIDA) as integer) || '/' || "
                    "max(ID_PRODUTO) from TB_PEDIDOITEM where ID_PEDIDO = ?",
                    {numeroPedido})
                  .toString(),
              QStringLiteral("1/3/%1").arg(produto));
    pedido->btCancela->click();
    QApplication::processEvents();
    ASSERT_EQ(pedidos->CadastroExibido(), nullptr) << qPrintable(Mensagens());
    janelas_->Dialogos.clear();
    // An export the program refuses: its text (the program's handler shows it) starts and
    // holds what is given, and the order stays open with no note half-done.
    const auto exportacaoRecusada = [&](const QString& inicio, const QString& trecho) {
        SCOPED_TRACE(qPrintable(inicio));
        janelas_->ResponderDialogo(framework::mrYes);
        try {
            pedidos->cad_Exportar_NFClick();
            ADD_FAILURE() << "exported";
        } catch (const std::exception& e) {
            const QString texto = platform::db::ErrorText(e);
            EXPECT_TRUE(texto.startsWith(inicio)) << qPrintable(texto);
            EXPECT_TRUE(texto.contains(trecho)) << qPrintable(texto);
        }
        QApplication::processEvents();
        EXPECT_EQ(Valor("select SITUACAO from TB_PEDIDO where ID_PEDIDO = ?", {numeroPedido})
                      .toString()
                      .trimmed(),
                  "A");
        EXPECT_EQ(Valor("select count(*) from TBNFSAIDA").toInt(), 0) << "nothing half-done";
        janelas_->Dialogos.clear();
    };
    // A product without the PIS configuration on a database with no PIS table yet, named with
    // the screen that registers one.
    exportacaoRecusada(
        QStringLiteral("O produto %1 - BOLO DE FUBA está sem a situação tributária do PIS.")
            .arg(produto),
        QStringLiteral("cadastre primeiro uma tabela em \"Tabela de Pis\""));

    // A new product points at the tax tables 1 of IPI, PIS and COFINS, which the shop now
    // registers from their menu items; the export then goes through.
    TabelaFiscalDigitada(QStringLiteral("btnTabelaIPI"), QStringLiteral("SAIDA NAO TRIBUTADA"),
                         "53");
    TabelaFiscalDigitada(QStringLiteral("btnTabelaPIS"), QStringLiteral("SIMPLES NACIONAL"), "49");
    TabelaFiscalDigitada(QStringLiteral("btnTabelaCOFINS"), QStringLiteral("SIMPLES NACIONAL"),
                         "49");
    EXPECT_EQ(Valor("select list(CST) from (select CST from TB_CONFIG_IPI where ID = 1 union all "
                    "select CST from TB_CONFIG_PIS where ID = 1 union all select CST from "
                    "TB_CONFIG_COFINS where ID = 1)")
                  .toString(),
              "53,49,49");
    // Without the reform's rule of the product's classification for the note's date, the export
    // is refused saying where to register it.
    exportacaoRecusada(
        QString::fromUtf8(
            "Um dos produtos do pedido está sem regra vigente para a data de emissão da nota."),
        QString::fromUtf8("Regras da Reforma Tributária"));
    // So the shop registers the rule of 000001 for the year of the note from its menu item
    // (the test rates: CBS 0,9 %, IBS 0,1 %).
    tax::TfrmRTCRegraManutencao* regras = nullptr;
    auto* regra = RegraRTCIntegralDigitada(regras);
    ASSERT_NE(regra, nullptr);
    EXPECT_EQ(regra->lbDocumentos->text().left(24), QString::fromUtf8("Documentos habilitados: "));
    regra->btConfirma->click();
    QApplication::processEvents();
    ASSERT_EQ(regras->CadastroExibido(), nullptr) << qPrintable(Mensagens());
    EXPECT_EQ(Valor("select count(*) from TB_RTC_REGRA where CCLASSTRIB = '000001'").toInt(), 1);
    ASSERT_NO_FATAL_FAILURE(PedidoExportadoParaNota(pedidos, numeroPedido, nota_));
    const int nota = nota_;
    ASSERT_GT(nota, 0) << qPrintable(Mensagens());
    // The note carries the product's fiscal data and the company's regime: no ICMS for a
    // Simples Nacional company, a consumer's note for a person.
    EXPECT_EQ(Valor("select NFSI_IDCFOP || '/' || NFSI_SN_CSOSN || '/' || coalesce(NFSI_IDCSTA, "
                    "'-') from TBNFSAIDAITEM where NFSI_IDNFSAIDA = ?",
                    {nota})
                  .toString(),
              "5102/102/0");
    EXPECT_EQ(Valor("select cast(NFS_VLRICMS as numeric(18, 2)) || '/' || cast(NFS_VLRNOTAFISCAL "
                    "as numeric(18, 2)) from TBNFSAIDA where NFS_IDNFSAIDA = ?",
                    {nota})
                  .toString(),
              "0.00/59.97");
    janelas_->Dialogos.clear();

    // The note in "Notas Fiscais de Saída": without NF-e settings its NF-e commands are hidden.
    auto* notas = AbrirMenu<invoicing::TfrmNFSaidaManutencao>(QStringLiteral("btnMovNFSaida"));
    ASSERT_NE(notas, nullptr);
    EXPECT_FALSE(notas->UtilizaNFe());
    EXPECT_FALSE(notas->btnNFEletronicaEnviar->isVisible());
    EXPECT_TRUE(notas->Lista.Locate({"NFS_IDNFSAIDA"}, {nota})) << "the exported note is listed";
    FecharAba(notas);
    // The NF-e settings in the settings centre: the certificate, the state,
    // homologation, and on the "E-mail" page the address the notes are mailed from.
    framework::TfrmCentralConfiguracoes* central = nullptr;
    auto* nfe = PaginaNFe(central);
    ASSERT_NE(nfe, nullptr);
    Digitar(nfe->Campo("CERTIFICADO_NUMERO"), "1a2b3c");
    Digitar(nfe->Campo("CERTIFICADO_SENHA"), "segredo");
    Escolher(nfe->UF, "SP");
    nfe->Ambiente->button(1)->click();
    central->SelecionarSecao(framework::TfrmCentralConfiguracoes::pgEmail);
    QApplication::processEvents();
    Digitar(central->EMAIL, "nfe@padariaestrela.com.br");
    SalvarTudo(*central);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Valor("select CERTIFICADO_NUMERO || '/' || WS_UF_DESTINO || '/' || "
                    "WS_TIPO_AMBIENTE || '/' || EMAIL from TB_NFELETRONICA_CFG")
                  .toString(),
              "1A2B3C/SP/H/nfe@padariaestrela.com.br")
        << qPrintable(Mensagens());
    EXPECT_NE(Valor("select CERTIFICADO_SENHA from TB_NFELETRONICA_CFG").toString(), "segredo")
        << "the password is not stored in the clear";
    // Opened again, the list offers "Enviar Nota Fiscal" for the open note.
    notas = AbrirMenu<invoicing::TfrmNFSaidaManutencao>(QStringLiteral("btnMovNFSaida"));
    ASSERT_NE(notas, nullptr);
    EXPECT_TRUE(notas->UtilizaNFe());
    ASSERT_TRUE(notas->Lista.Locate({"NFS_IDNFSAIDA"}, {nota}));
    notas->gridDados->Recarregar();
    ASSERT_TRUE(notas->Lista.Locate({"NFS_IDNFSAIDA"}, {nota}));
    notas->gridDados->SelecionarPosicoes({notas->Lista.RecNo()});
    notas->AtualizarAcoesNota();
    EXPECT_TRUE(notas->btnNFEletronicaEnviar->isVisible());
    EXPECT_TRUE(notas->btnNFEletronicaEnviar->isEnabled());
    janelas_->Dialogos.clear();
}

}  // namespace backoffice::teste
