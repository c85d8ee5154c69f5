/*
 * Turns constant tables of menu groups, items, command bars and sub-menus into a filled TMapaMenu.
 * TMapaMenu::Padrao reads them in a fixed order: groups, then bars and sub-menus, then items with
 * the buttons they run, and last the links from bars to sub-menus. Later steps look up by name
 * what earlier ones added, so reordering them would leave captions empty or buttons unlinked. Two
 * structures come out side by side: the navigation tree, where an item hangs in a display group,
 * and the command containers, where its button hangs according to the item's Tag. The name
 * prefixes tie the two together.
 */
#include "framework/shell/core/mapa_menu.h"

namespace framework {

namespace {

// One row of the group table, filled by position and turned into a TGrupoNavegacao by Padrao.
// Following Pai gives a group's place in the tree: navg_dxBarSubItem2 leads to
// navg_bar_CadProduto, then to navg_bar_CadGeral, then to navg_tabCadastro, whose empty Pai ends
// the chain.
struct TLinhaGrupo {
    // Key of the group, starting with the text in kPrefixoGrupo. What follows the prefix ties a
    // group to a bar or sub-menu: navg_bar_CadProduto mirrors bar_CadProduto. The container's
    // caption, its button links and the place of a sub-menu are found through this match, so a
    // rename has to be made on both sides.
    const char* Nome;
    // Also becomes the caption of the bar or sub-menu that the group mirrors. Captions repeat, as
    // with the two groups called "Tabelas gerais", so a group is found by Nome and not by this
    // text.
    const char* Legenda;
    // False in this table exactly where Legenda is empty. Such a group still counts as a parent
    // but adds nothing to the path shown for an item: Clientes reads "Cadastros > Pessoas e locais
    // > Clientes", with navg_bar_CadGeral left out between the first two.
    bool LegendaExibida;
    // Nome of the parent group, prefix included; empty for the thirteen top-level groups.
    const char* Pai;
};

// The navigation bar's groups in display order, each after its parent. Groups without a
// shown caption and without links (navg_bar_CadGeral, navg_dxBarSubItem1, navg_rel, ...)
// only mirror a command bar or sub-menu: an item's Tag names one of them, and the item is
// shown only while that group is visible; the display groups hold the links.
const TLinhaGrupo kGrupos[] = {
    {"navg_tabCadastro", "Cadastros", true, ""},
    {"navg_bar_CadGeral", "", false, "navg_tabCadastro"},
    {"navg_dxBarSubItem1", "", false, "navg_bar_CadGeral"},
    {"navg_dxBarSubItem5", "", false, "navg_bar_CadGeral"},
    {"navg_novoPessoasLocais", "Pessoas e locais", true, "navg_bar_CadGeral"},
    {"navg_btnCadVendaTabelas", "Pagamentos e vendas", true, "navg_bar_CadGeral"},
    {"navg_bar_CadProduto", "Produtos", true, "navg_bar_CadGeral"},
    {"navg_dxBarSubItem2", "Classificação de produtos", true, "navg_bar_CadProduto"},
    {"navg_bar_CadFiscal", "Fiscal", true, "navg_bar_CadGeral"},
    {"navg_dxBarSubItem3", "Nota Fiscal", true, "navg_bar_CadFiscal"},
    {"navg_novoTabelasFiscais", "Tabelas fiscais", true, "navg_bar_CadFiscal"},
    {"navg_novoTabelasGerais", "Tabelas gerais", true, "navg_bar_CadGeral"},
    {"navg_novoTabelasGeraisGerais", "Tabelas gerais", true, "navg_novoTabelasGerais"},
    {"navg_tabMovimento", "Movimento", true, ""},
    {"navg_bar_MovProduto", "Vendas", true, "navg_tabMovimento"},
    {"navg_bar_Faturamento", "", false, "navg_tabMovimento"},
    {"navg_bar_outros", "", false, "navg_tabMovimento"},
    {"navg_novoEstoqueProducao", "Estoque e produção", true, "navg_tabMovimento"},
    {"navg_novoEntradaDocumentos", "Entrada e distribuição de documentos", true,
     "navg_tabMovimento"},
    {"navg_tabNFe", "NF-e", true, ""},
    {"navg_barNFe", "NF-e", true, "navg_tabNFe"},
    {"navg_tabCTe", "CT-e", true, ""},
    {"navg_barCTe", "CT-e", true, "navg_tabCTe"},
    {"navg_tabMDFe", "MDF-e", true, ""},
    {"navg_barMDFe", "MDF-e", true, "navg_tabMDFe"},
    {"navg_tabNFSe", "NFS-e", true, ""},
    {"navg_barNFSe", "NFS-e", true, "navg_tabNFSe"},
    {"navg_tabFinanceiro", "Financeiro", true, ""},
    {"navg_bar_FinLancamentos", "Lançamentos", true, "navg_tabFinanceiro"},
    {"navg_tabOrdemServico", "Ordem de Serviço", true, ""},
    {"navg_barOrdemServicoGeral", "Oficina", true, "navg_tabOrdemServico"},
    {"navg_barOrdemServico", "Serviços e contratos", true, "navg_tabOrdemServico"},
    {"navg_tabRelatorio", "Relatórios", true, ""},
    {"navg_dxBarManager1Bar1", "Relatórios", true, "navg_tabRelatorio"},
    {"navg_tabCentrais", "Centrais", true, "navg_dxBarManager1Bar1"},
    {"navg_btnGraficos", "Gráficos", true, "navg_dxBarManager1Bar1"},
    {"navg_btnRelatoriosCadastros", "Cadastros", true, "navg_dxBarManager1Bar1"},
    {"navg_rel", "", false, "navg_dxBarManager1Bar1"},
    {"navg_novoRelVendas", "Vendas", true, "navg_dxBarManager1Bar1"},
    {"navg_novoRelProdutosEstoque", "Produtos e estoque", true, "navg_dxBarManager1Bar1"},
    {"navg_novoRelComissoes", "Comissões e rentabilidade", true, "navg_dxBarManager1Bar1"},
    {"navg_novoRelFiscalNotas", "Fiscal e notas", true, "navg_dxBarManager1Bar1"},
    {"navg_btnRelatoriosNotasFiscais", "Fiscal e notas", true, "navg_novoRelFiscalNotas"},
    {"navg_btnRelatoriosFinanceiros", "Financeiro", true, "navg_dxBarManager1Bar1"},
    {"navg_novoRelCompras", "Compras", true, "navg_dxBarManager1Bar1"},
    {"navg_tabUtilitario", "Utilitários", true, ""},
    {"navg_bar_utilCargaPDV", "Frente de Caixa", true, "navg_tabUtilitario"},
    {"navg_bar_UtilFerramenta", "Ferramentas", true, "navg_tabUtilitario"},
    {"navg_tabRestaurante", "Restaurante", true, ""},
    {"navg_barRestaurante", "Restaurante", true, "navg_tabRestaurante"},
    {"navg_Backstage", "Configurações e suporte", true, ""},
    {"navg_novoConfiguracoes", "Configurações", true, "navg_Backstage"},
    {"navg_novoAjudaSuporte", "Ajuda e suporte", true, "navg_Backstage"},
    {"navg_novoSair", "Sair do Aplicativo", true, ""},
};

// One row of the item table. Grupo and Tag place the item twice and may differ: Grupo is where the
// link is displayed, Tag leads to the container that takes the button. Cidades is displayed in
// navg_novoPessoasLocais, while its Tag 3 puts btnCadCidade in the sub-menu dxBarSubItem5. Rows
// are filled by position and Legenda stands before Nome here, the reverse of TLinhaGrupo; both are
// const char*, so swapped texts would still compile.
struct TLinhaItem {
    const char* Grupo;  // empty: linked in no group
    // Used unchanged for the item, for its button and twice within the hint, so spacing counts:
    // the two spaces in "Comissão  sobre Vendas" are part of the caption. Different items may
    // share a caption, as the two called "Ordem de Serviço" do.
    const char* Legenda;
    // Key of the item, unique in this table. Without its prefix it is the name of the button, with
    // letter case kept: navi_BtnVendaPDV gives BtnVendaPDV.
    const char* Nome;
    // Number that GrupoDaTag turns into a group name; it has a group for 1 to 40 and an empty name
    // for 0 and 41. Tag 8, for one, gives navg_dxBarSubItem3, so the UF button goes into
    // dxBarSubItem3.
    int Tag;
};

// The nav items in display order with the group that links them.
const TLinhaItem kItens[] = {
    {"navg_novoPessoasLocais", "Clientes", "navi_btnCadCliente", 2},
    {"navg_novoPessoasLocais", "Fornecedores", "navi_btnCadFornecedor", 2},
    {"navg_novoPessoasLocais", "Transportadoras", "navi_btnCadTransportadora", 2},
    {"navg_novoPessoasLocais", "Cidades", "navi_btnCadCidade", 3},
    {"navg_novoPessoasLocais", "Países", "navi_btnCadPais", 3},
    {"navg_novoPessoasLocais", "Profissões", "navi_btnCadProfissao", 3},
    {"navg_novoPessoasLocais", "Grupos de Clientes", "navi_btnCadClienteGrupo", 5},
    {"navg_btnCadVendaTabelas", "Parcelamento", "navi_btnCadParcelamento", 9},
    {"navg_btnCadVendaTabelas", "Formas de pagamento", "navi_btnCadPDVFinalizadora", 9},
    {"navg_btnCadVendaTabelas", "Cartões", "navi_btnCadCartao", 9},
    {"navg_btnCadVendaTabelas", "Terminais", "navi_btnCadTerminal", 9},
    {"navg_btnCadVendaTabelas", "Financeiras", "navi_btnCadFinanceira", 9},
    {"navg_bar_CadProduto", "Produtos", "navi_btnCadProduto", 4},
    {"navg_bar_CadProduto", "Promoções", "navi_btnCadPromocao", 4},
    {"navg_bar_CadProduto", "Cotação", "navi_btnCotacaoProduto", 4},
    {"navg_dxBarSubItem2", "Marcas", "navi_btnCadMarca", 6},
    {"navg_dxBarSubItem2", "Departamentos", "navi_btnCadDepartamento", 6},
    {"navg_dxBarSubItem2", "Seções", "navi_btnCadSecao", 6},
    {"navg_dxBarSubItem3", "UF", "navi_btnCadUF", 8},
    {"navg_dxBarSubItem3", "CFOP", "navi_btnCadCFOP", 8},
    {"navg_dxBarSubItem3", "Mensagens", "navi_btnCadMensagemNF", 8},
    {"navg_dxBarSubItem3", "Naturezas", "navi_btnCadNaturezaLanc", 8},
    {"navg_dxBarSubItem3", "Classe Fiscal", "navi_btnCadClasseFiscal", 8},
    {"navg_dxBarSubItem3", "Tipo de Tributação", "navi_btnCadTipoTributacao", 8},
    {"navg_dxBarSubItem3", "Regras da Reforma Tributária", "navi_btnCadRegrasRTC", 8},
    {"navg_dxBarSubItem3", "Classificações Tributárias (cClassTrib)", "navi_btnCadCatalogoRTC", 8},
    {"navg_novoTabelasFiscais", "Tabela de IPI", "navi_btnTabelaIPI", 5},
    {"navg_novoTabelasFiscais", "Tabela de Pis", "navi_btnTabelaPIS", 5},
    {"navg_novoTabelasFiscais", "Tabela de Cofins", "navi_btnTabelaCOFINS", 5},
    {"navg_novoTabelasFiscais", "Tabela IBPT", "navi_btnTabelaValorAproximadoImpostos", 5},
    {"navg_novoTabelasGerais", "Contas Contábeis", "navi_btnContaContabil", 5},
    {"navg_novoTabelasGerais", "Tabela de Unidades", "navi_btnCadUnidade", 5},
    {"navg_novoTabelasGerais", "Tipos de Movimento", "navi_btnCadTipoMovimento", 5},
    {"navg_novoTabelasGeraisGerais", "Bancos", "navi_btnCadBanco", 3},
    {"navg_novoTabelasGeraisGerais", "Contas", "navi_btnCadBancoConta", 3},
    {"navg_novoTabelasGeraisGerais", "Tipo de Documento", "navi_btnCadTipoDocumento", 3},
    {"navg_bar_MovProduto", "Vendas do PDV", "navi_BtnVendaPDV", 11},
    {"navg_bar_MovProduto", "Pedidos", "navi_btnPedido", 11},
    {"navg_bar_MovProduto", "Orçamentos", "navi_btnMovOrcamento", 11},
    {"navg_bar_MovProduto", "Condicional", "navi_btnMovCondicional", 11},
    {"navg_novoEstoqueProducao", "Inventário de Produtos", "navi_btnMovInventario", 12},
    {"navg_novoEstoqueProducao", "Produção", "navi_btnProducao", 13},
    {"navg_novoEstoqueProducao", "Desmembramento de Produto", "navi_btnRotinaAcougue", 13},
    {"navg_novoEstoqueProducao", "Controle de Lote", "navi_btnControleLote", 13},
    {"navg_novoEntradaDocumentos", "Digitação de Notas Fiscais", "navi_btnMovNFEntrada", 12},
    {"navg_novoEntradaDocumentos", "Distribuicao DF-e", "navi_btnDistribuicaoDFe", 12},
    {"navg_barNFe", "Emissão de Nota Eletrônica", "navi_btnMovNFSaida", 15},
    {"navg_barCTe", "Emissão de Conhecimento de Transporte Eletrônico", "navi_btnCTe", 17},
    {"navg_barMDFe", "Manifesto de Documentos Eletrônico", "navi_btnMDFe", 19},
    {"navg_barMDFe", "Operações de Transporte (CIOT)", "navi_btnCIOT", 19},
    {"navg_barNFSe", "Emissão de Nota Eletrônica de Serviço", "navi_dxBarLargeButton5", 21},
    {"navg_bar_FinLancamentos", "Recebimento de Clientes", "navi_btnFinRecebimento", 23},
    {"navg_bar_FinLancamentos", "Caixa", "navi_btnFinCaixa", 23},
    {"navg_bar_FinLancamentos", "Conciliação Bancária", "navi_btnBancoConciliacao", 23},
    {"navg_bar_FinLancamentos", "Fluxo de Caixa", "navi_btnFinCaixaFluxo", 23},
    {"navg_bar_FinLancamentos", "Contas a Receber", "navi_btnFinReceber", 23},
    {"navg_bar_FinLancamentos", "Contas a Pagar", "navi_btnFinPagar", 23},
    {"navg_bar_FinLancamentos", "Carta de Cobrança", "navi_BtnCartaCobranca", 23},
    {"navg_bar_FinLancamentos", "Contas a Pagar Borderô", "navi_btnFinPagarBordero", 23},
    {"navg_bar_FinLancamentos", "Cheques Recebidos", "navi_btnFinChequeRec", 23},
    {"navg_bar_FinLancamentos", "Vendas Cartão", "navi_btnFinCartao", 23},
    {"navg_bar_FinLancamentos", "Caixa PDV", "navi_btnFinCaixaPDV", 23},
    {"navg_barOrdemServicoGeral", "Ordem de Serviço", "navi_btnOrdemServico", 25},
    {"navg_barOrdemServicoGeral", "Cadastro de Carro", "navi_btnCarroCadastro", 25},
    {"navg_barOrdemServicoGeral", "Marcas de Carros", "navi_btnCarroMarca", 25},
    {"navg_barOrdemServicoGeral", "Modelos de Carros", "navi_btnCarroModelo", 25},
    {"navg_barOrdemServicoGeral", "Cores de Carros", "navi_btnCarroCor", 25},
    {"navg_barOrdemServicoGeral", "Combustíveis", "navi_btnCarroCombustivel", 25},
    {"navg_barOrdemServicoGeral", "Mecânico", "navi_btnMecanico", 25},
    {"navg_barOrdemServico", "Ordem de Serviço", "navi_btnOrdemServicos", 26},
    {"navg_barOrdemServico", "Contratos", "navi_btnContratos", 26},
    {"navg_barOrdemServico", "Objetos", "navi_btnObjetos", 26},
    {"navg_tabRelatorio", "Meus Relatórios", "navi_btnMeusRelatorios", 27},
    {"navg_dxBarManager1Bar1", "Indicadores Desempenho", "navi_btnIndicadoresDesempenho", 28},
    {"navg_tabCentrais", "Central Gerencial", "navi_btnCentralGerencial", 40},
    {"navg_tabCentrais", "Central de Análises", "navi_btnCentralAnalises", 40},
    {"navg_btnGraficos", "Desempenho de produtos", "navi_btnDesempenhoProdutos", 29},
    {"navg_btnGraficos", "Desempenho de Vendas", "navi_btnDesempenhoVendas", 29},
    {"navg_btnRelatoriosCadastros", "Clientes", "navi_btnRelCliente", 30},
    {"navg_btnRelatoriosCadastros", "Fichas de Clientes", "navi_btnRelClienteFicha", 30},
    {"navg_btnRelatoriosCadastros", "Fornecedores", "navi_btnRelFornecedor", 30},
    {"navg_novoRelVendas", "Total de vendas por produto", "navi_btnRelProdutoVendas", 31},
    {"navg_novoRelVendas", "Total por forma de pagamento", "navi_btnRelResumoFormaPagamento", 31},
    {"navg_novoRelVendas", "Total por forma de pagamento diário",
     "navi_BtnRelFormasRecebimentoCupom", 31},
    {"navg_novoRelVendas", "Estornos em Vendas", "navi_btnRelVendaEstornos", 31},
    {"navg_novoRelVendas", "Relatório de devolução de Vendas", "navi_dxBarButton4", 31},
    {"navg_novoRelVendas", "Vendas no período", "navi_btnRelResumoVenda", 31},
    {"navg_novoRelVendas", "Apuração de Vendas Fiscal/Nao Fiscal", "navi_dxApuracaoCupom", 31},
    {"navg_novoRelProdutosEstoque", "Produtos", "navi_btnRelProduto", 31},
    {"navg_novoRelProdutosEstoque", "KIT de Produtos", "navi_btnRelKitProdutos", 31},
    {"navg_novoRelProdutosEstoque", "Estoque de Produtos", "navi_btnRelProdutoEstoque", 31},
    {"navg_novoRelProdutosEstoque", "Produtos Movimento", "navi_btnRelProdutoMovimento", 31},
    {"navg_novoRelProdutosEstoque", "Curva ABC", "navi_btnRelGerCurvaABC", 31},
    {"navg_novoRelProdutosEstoque", "Vencimento de Produtos", "navi_btnRelVencimentoProduto", 31},
    {"navg_novoRelProdutosEstoque", "Produtos com Preço de Venda Alterado",
     "navi_btnRelProdutoPrecoAlterado", 31},
    {"navg_novoRelProdutosEstoque", "Produtos com pedidos em ABERTO",
     "navi_btnRelProdutosComPedidoAberto", 31},
    {"navg_novoRelComissoes", "Margem de Contribuição", "navi_btnRelMargemContribuicao", 31},
    {"navg_novoRelComissoes", "Comissão  sobre Vendas", "navi_btnRelComissao", 31},
    {"navg_novoRelComissoes", "Comissão sobre Vendas a Prazo", "navi_dxBarButton5", 31},
    {"navg_novoRelComissoes", "Margem de Venda por Vendedor", "navi_btnRelMargemVendaVendedor", 31},
    {"navg_novoRelComissoes", "Relatório de Lucros", "navi_btnLucrocupom", 31},
    {"navg_novoRelFiscalNotas", "Apuração PIS e COFINS", "navi_btnRelApuracaoPisCofins", 31},
    {"navg_btnRelatoriosNotasFiscais", "Apuração do ICMS", "navi_btnRelApuracaoICMS", 33},
    {"navg_btnRelatoriosNotasFiscais", "Conferência dos lançamentos",
     "navi_btnRelConferenciaLancamento", 33},
    {"navg_btnRelatoriosNotasFiscais", "Notas Fiscais", "navi_btnRelNotasFiscais", 33},
    {"navg_btnRelatoriosFinanceiros", "Caixa Contábil", "navi_btnRelCaixaContabil", 32},
    {"navg_btnRelatoriosFinanceiros", "Caixa PDV", "navi_btnRelCaixaPDV", 32},
    {"navg_btnRelatoriosFinanceiros", "Cheques Recebidos", "navi_btnRelChequeRecebido", 32},
    {"navg_btnRelatoriosFinanceiros", "Contas a Pagar", "navi_btnRelContaPagar", 32},
    {"navg_btnRelatoriosFinanceiros", "Contas a Receber", "navi_btnRelContaReceber", 32},
    {"navg_btnRelatoriosFinanceiros", "Contas a Receber/Pagamentos", "navi_dxBarButton3", 32},
    {"navg_btnRelatoriosFinanceiros", "Contas a Receber Tarifa de Compensação",
     "navi_btnRelContaReceberTarifaComp", 32},
    {"navg_btnRelatoriosFinanceiros", "Estornos Contas a Receber",
     "navi_btnRelContaReceberEstornos", 32},
    {"navg_btnRelatoriosFinanceiros", "Estornos Contas a Pagar", "navi_btnRelContaPagarEstornos",
     32},
    {"navg_btnRelatoriosFinanceiros", "Movimento de Caixa", "navi_btnRelCaixa", 32},
    {"navg_btnRelatoriosFinanceiros", "Venda com cartão", "navi_btnRelVendaCartao", 32},
    {"navg_novoRelCompras", "Relatório de Compras x Vendas", "navi_dxBarButton2", 31},
    {"navg_novoRelCompras", "Sugestão de Compra", "navi_btnRelSugestaoCompra", 31},
    {"navg_bar_utilCargaPDV", "Carga de Balança", "navi_btnUtilCargaBalanca", 35},
    {"navg_bar_utilCargaPDV", "Carga de PDV", "navi_btnUtilCargaPDV", 35},
    {"navg_bar_UtilFerramenta", "Geração do Sintegra", "navi_btnMovSintegra", 36},
    {"navg_bar_UtilFerramenta", "Códigos de Barras", "navi_btnUtilImpressaoCodigoBarra", 36},
    {"navg_bar_UtilFerramenta", "Integração Contábil", "navi_btnUtilExportacaoFiscal", 36},
    {"navg_bar_UtilFerramenta", "Backup de Dados", "navi_btnUtilBackup", 36},
    {"navg_bar_UtilFerramenta", "Sped Pis/Cofins", "navi_btnSpedPisCofins", 36},
    {"navg_bar_UtilFerramenta", "Sped Fiscal", "navi_dxBarLargeButton2", 36},
    {"navg_bar_UtilFerramenta", "Exportação de XML", "navi_btnExportaXML", 36},
    {"navg_bar_UtilFerramenta", "Migração de Cadastros", "navi_BtnMigradorCadastros", 36},
    {"navg_barRestaurante", "Cadastro de Garcom", "navi_btnCadGarcom", 38},
    {"navg_Backstage", "Central de Configurações", "navi_configCentral", 39},
    {"navg_novoConfiguracoes", "Usuários", "navi_configUsuarios", 39},
    {"navg_novoAjudaSuporte", "Site Morlan", "navi_configSite", 39},
    {"navg_novoAjudaSuporte", "E-mail de suporte", "navi_configEmail", 39},
    {"navg_novoAjudaSuporte", "Atendimento online", "navi_configChat", 39},
    {"navg_novoAjudaSuporte", "Suporte Remoto", "navi_btnSuporteRemoto", 39},
    {"navg_novoAjudaSuporte", "Sobre", "navi_configSobre", 39},
    {"navg_novoAjudaSuporte", "Histórico de mensagens", "navi_btnHistoricoMensagens", 39},
    {"navg_novoSair", "Sair do Aplicativo", "navi_btnSairAplicativo", 39},
    // Reached only through the settings centre.
    {"", "Empresa", "navi_configEmpresa", 39},
    {"", "Contador", "navi_configContador", 39},
    {"", "Nota Fiscal Eletrônica", "navi_configNFe", 39},
    {"", "Boleto Bancário", "navi_configBoleto", 39},
    {"", "Correspondência de Pis/Cofins", "navi_btnConfigCorrespondenciaPisCofins", 5},
    {"", "Correspondência de CFOP", "navi_btnConfigCorrespondenciaCFOP", 5},
    {"", "Correspondência de Situações Fiscais", "navi_btnConfigCorrespondenciaCSitFiscal", 5},
};

// The command bars of the command manager (the others are sub-menus).
const char* const kBarras[] = {
    "bar_CadGeral",
    "bar_CadProduto",
    "bar_CadFiscal",
    "bar_MovProduto",
    "bar_Faturamento",
    "bar_outros",
    "barNFe",
    "barCTe",
    "barMDFe",
    "barNFSe",
    "bar_FinLancamentos",
    "barOrdemServicoGeral",
    "barOrdemServico",
    "dxBarManager1Bar1",
    "bar_utilCargaPDV",
    "bar_UtilFerramenta",
    "barRestaurante",
};

// Read twice by Padrao: first to create the components, then to hang each one in a bar. Being
// listed here makes a component a sub-menu, whatever its name looks like (btnGraficos). Each name
// needs a row in kGrupos with the group prefix, since the second pass takes the path of that
// group. The order carries over to the bars: bar_CadGeral receives dxBarSubItem5, dxBarSubItem1
// and btnCadVendaTabelas, in that order, behind its buttons.
const char* const kSubMenus[] = {
    "dxBarSubItem5",
    "dxBarSubItem1",
    "dxBarSubItem2",
    "dxBarSubItem3",
    "btnCadVendaTabelas",
    "btnGraficos",
    "btnRelatoriosCadastros",
    "rel",
    "btnRelatoriosFinanceiros",
    "btnRelatoriosNotasFiscais",
};

}  // namespace

// Builds a new map from the constant tables on each call, so one caller's changes to its map do
// not reach the next caller's. While items are added, a lookup that finds no container leaves that
// link out without an error, so a mistyped name shows up as a missing entry and not as a failure
// here.
TMapaMenu TMapaMenu::Padrao() {
    TMapaMenu mapa;
    // Groups come first because the containers below copy their captions from them and the
    // sub-menu pass at the end walks up their parents.
    for (const TLinhaGrupo& linha : kGrupos) {
        TGrupoNavegacao grupo;
        grupo.Nome = QString::fromUtf8(linha.Nome);
        // Captions hold accented letters and are read as UTF-8. Read as Latin-1, the two bytes of
        // the "á" in "Gráficos" would become two wrong characters.
        grupo.Legenda = QString::fromUtf8(linha.Legenda);
        grupo.LegendaExibida = linha.LegendaExibida;
        grupo.Pai = QString::fromUtf8(linha.Pai);
        mapa.AdicionarGrupo(grupo);
    }

    // Adds one bar or sub-menu under its name without prefix. It puts nothing in Itens; the item
    // loop and the sub-menu pass do that later.
    auto adicionarContainer = [&mapa](const char* nome, TTipoComponenteMenu tipo) {
        TComponenteMenu c;
        c.Nome = QString::fromLatin1(nome);
        c.Tipo = tipo;
        // The caption comes from the mirroring group, found by putting the prefix back:
        // btnCadVendaTabelas finds navg_btnCadVendaTabelas and becomes "Pagamentos e vendas".
        // Where that group has no caption, as for bar_CadGeral, the container's stays empty too.
        if (const TGrupoNavegacao* g = mapa.Grupo(kPrefixoGrupo + c.Nome)) {
            c.Legenda = g->Legenda;
        }
        mapa.AdicionarComponente(c);
    };
    // Both kinds of container must be in the map before the item loop, which looks up the owner of
    // a button right after adding it and skips the link if the owner is not there yet.
    for (const char* nome : kBarras) {
        adicionarContainer(nome, TTipoComponenteMenu::Barra);
    }
    for (const char* nome : kSubMenus) {
        adicionarContainer(nome, TTipoComponenteMenu::SubMenu);
    }

    // A row yields a navigation item and, unless its name has the settings prefix, a button. Row
    // order also becomes the order of the buttons within a container, since they are appended as
    // the rows are read.
    for (const TLinhaItem& linha : kItens) {
        TItemNavegacao item;
        item.Nome = QString::fromLatin1(linha.Nome);
        item.Legenda = QString::fromUtf8(linha.Legenda);
        // The hint has two parts divided by a vertical bar, the caption and a sentence around it:
        // Contratos gives "Contratos|Abre a opção Contratos do sistema."
        item.Dica = item.Legenda + QStringLiteral("|Abre a opção ") + item.Legenda +
                    QStringLiteral(" do sistema.");
        item.Tag = linha.Tag;
        mapa.AdicionarItem(item);
        const QString grupo = QString::fromLatin1(linha.Grupo);
        // A row with an empty Grupo still puts its item in the map, where it can be found by name;
        // it just gets no place in the tree.
        if (!grupo.isEmpty()) {
            mapa.Vincular(grupo, item.Nome);
        }
        // An item with this prefix runs no button, so BotaoDoItem finds none for it. The test
        // stands after the group link, so such an item is still displayed where its row says.
        if (item.Nome.startsWith(kPrefixoConfig)) {
            continue;
        }
        // The button the item runs, linked in the bar or sub-menu its Tag group mirrors.
        TComponenteMenu botao;
        // navi_btnCIOT gives the button btnCIOT. A container stores this name and not the
        // component itself, so it has to be the same name under which the button is added.
        botao.Nome = NomeSemPrefixo(item.Nome, kPrefixoItem);
        botao.Legenda = item.Legenda;
        botao.Tipo = TTipoComponenteMenu::Botao;
        // btnMeusRelatorios is the one button of this loop marked as having no handler.
        botao.TemManipulador = botao.Nome != QLatin1String("btnMeusRelatorios");
        mapa.AdicionarComponente(botao);
        // For btnCIOT, Tag 19 gives navg_barMDFe, the prefix comes off, and the bar barMDFe gets
        // the button. If the Tag's group mirrors no component, the lookup gives null and the
        // button stays in the map without a container.
        if (TComponenteMenu* dono =
                mapa.Componente(NomeSemPrefixo(GrupoDaTag(item.Tag), kPrefixoGrupo))) {
            // Buttons are kept among the same components as bars and sub-menus, so a lookup by
            // name could land on one; this keeps buttons from collecting entries of their own.
            if (dono->Tipo != TTipoComponenteMenu::Botao) {
                dono->Itens.append(botao.Nome);
            }
        }
    }

    // The operators' registration has a button but no nav item.
    TComponenteMenu operador;
    // Entered by hand because the loop above makes buttons from kItens rows and this one has no
    // row. Tipo and TemManipulador keep the defaults of TComponenteMenu.
    operador.Nome = QStringLiteral("btnCadPDVOperador");
    operador.Legenda = QStringLiteral("Operadores");
    mapa.AdicionarComponente(operador);
    // The pointer is used without a check, so btnCadVendaTabelas has to stay in kSubMenus.
    // Appending after the item loop makes Operadores the last entry of that sub-menu.
    mapa.Componente(QStringLiteral("btnCadVendaTabelas"))->Itens.append(operador.Nome);

    // Each sub-menu is linked in the nearest bar above its group.
    for (const char* nome : kSubMenus) {
        const QString subMenu = QString::fromLatin1(nome);
        QStringList caminho = mapa.Caminho(kPrefixoGrupo + subMenu);
        // The path ends with the sub-menu's own group; taking it off makes the walk start at the
        // parent. The list must not be empty here, which holds because every name in kSubMenus has
        // a group.
        caminho.removeLast();
        // Goes from the closest ancestor outwards. For dxBarSubItem2 the ancestors are
        // navg_tabCadastro, navg_bar_CadGeral and navg_bar_CadProduto; read backwards, the first
        // bar is bar_CadProduto, while reading forwards would choose bar_CadGeral.
        for (auto it = caminho.crbegin(); it != caminho.crend(); ++it) {
            TComponenteMenu* c = mapa.Componente(NomeSemPrefixo(*it, kPrefixoGrupo));
            // Groups that serve just for display have no component and give null, so they are
            // passed over. btnRelatoriosNotasFiscais thus skips navg_novoRelFiscalNotas and lands
            // in dxBarManager1Bar1.
            if (c != nullptr && c->Tipo == TTipoComponenteMenu::Barra) {
                c->Itens.append(subMenu);
                // Stops at the first bar found, so a sub-menu hangs in a single bar; going on
                // would add dxBarSubItem2 to bar_CadGeral as well.
                break;
            }
        }
    }
    return mapa;
}

}  // namespace framework
