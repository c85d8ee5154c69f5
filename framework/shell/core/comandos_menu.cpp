/*
 * Builds a fixed table that tells, for a menu button's name, what the button opens: a screen
 * class, a report, a program or nothing. Small builder functions make one entry each, and
 * CriarComandos strings the results together in menu order. ComandosMenu keeps that table for the
 * life of the process, and ComandoMenu finds an entry in it through an index of lower-case names.
 * Nothing here opens a window or starts a program; the entry only describes the command for the
 * caller to carry out.
 */
#include "framework/shell/core/comandos_menu.h"

#include <QHash>

namespace framework {

namespace {

// Without a key of its own, the entry takes its button's name as the rights key. A given key lets
// two entries share one right: btnCIOT is given "btnMDFe", the key that the btnMDFe entry gets by
// default. Only a null pointer triggers the fallback; an empty string would be stored as an empty
// key, which means no rights check.
TComandoMenu Lista(const char* botao, const char* classe, const char* chave = nullptr) {
    TComandoMenu c;
    c.Botao = QString::fromLatin1(botao);
    c.Tipo = TTipoComandoMenu::Lista;
    c.Classe = QString::fromLatin1(classe);
    c.ChaveDireito = chave != nullptr ? QString::fromLatin1(chave) : c.Botao;
    return c;
}

// Starts from Lista so that the rights key is filled in from the button's name, then changes only
// the kind. A report that needs another key cannot get it through this function.
TComandoMenu Relatorio(const char* botao, const char* classe) {
    TComandoMenu c = Lista(botao, classe);
    c.Tipo = TTipoComandoMenu::Relatorio;
    return c;
}

// Changes the one report option that otherwise stays at its default, Nenhum. In the table only
// btnRelCaixaPDV uses it; btnRelCaixa, for instance, is a plain report.
TComandoMenu RelatorioComFiltro(const char* botao, const char* classe) {
    TComandoMenu c = Relatorio(botao, classe);
    c.FiltroAba = TFiltroAbaRelatorio::DataReferenciaHabilitada;
    return c;
}

// ChaveDireito stays empty, in line with this kind's lack of a rights check. Building the entry on
// Lista instead would put the button's name there as a key.
TComandoMenu JanelaUnica(const char* botao, const char* classe) {
    TComandoMenu c;
    c.Botao = QString::fromLatin1(botao);
    c.Tipo = TTipoComandoMenu::JanelaUnica;
    c.Classe = QString::fromLatin1(classe);
    return c;
}

// Classe and ChaveDireito stay empty, and the file name is kept in the letter case given, as in
// "xmlexport.EXE".
TComandoMenu Programa(const char* botao, const char* arquivo, bool comToken) {
    TComandoMenu c;
    c.Botao = QString::fromLatin1(botao);
    c.Tipo = TTipoComandoMenu::Programa;
    c.Programa = QString::fromLatin1(arquivo);
    c.ComToken = comToken;
    return c;
}

// A command of its own; the rights key is given only where the command checks one.
TComandoMenu Especial(const char* botao, const char* classe, const char* chave = nullptr,
                      TModoJanelaComando modo = TModoJanelaComando::Aba) {
    TComandoMenu c;
    c.Botao = QString::fromLatin1(botao);
    c.Tipo = TTipoComandoMenu::Especial;
    c.Classe = QString::fromLatin1(classe);
    // Unlike in Lista, a missing key is not replaced by the button's name but left empty. An entry
    // that checks a right has to name it even when it equals the button, as btnMovNFSaida does;
    // without that third argument it would carry no key.
    c.ChaveDireito = chave != nullptr ? QString::fromLatin1(chave) : QString();
    c.Modo = modo;
    return c;
}

// Takes the entry by value and hands the changed copy back, so it can wrap another builder inside
// the table. btnTabelaPIS and btnTabelaCOFINS name the same class, and this argument, "tpcPis" or
// "tpcCofins", tells that class which table is meant.
TComandoMenu ComArgumento(TComandoMenu c, const char* argumento) {
    c.Argumento = QString::fromLatin1(argumento);
    return c;
}

// Wraps an entry in the same way and only raises the flag. configEmpresa and configNFe have no
// rights key, so this flag is the only restriction their entries record.
TComandoMenu SomenteMaster(TComandoMenu c) {
    c.SomenteMaster = true;
    return c;
}

// Gives a button that runs nothing an entry all the same, so that ComandoMenu returns a value for
// btnMeusRelatorios. A caller can then tell a known button without an action from an unknown name,
// which yields nullopt.
TComandoMenu Nenhum(const char* botao) {
    TComandoMenu c;
    c.Botao = QString::fromLatin1(botao);
    c.Tipo = TTipoComandoMenu::Nenhum;
    return c;
}

// The order here is the order ComandosMenu hands out, so a new entry belongs at its place in the
// menu. Button names have to differ by more than letter case, because the index in ComandoMenu
// folds them to lower case.
QList<TComandoMenu> CriarComandos() {
    constexpr auto modal = TModoJanelaComando::Modal;
    return {
        Lista("btnCadCliente", "TfrmClienteManutencao"),
        Lista("btnCadFornecedor", "TfrmFornecedorManutencao"),
        Lista("btnCadTransportadora", "TfrmTransportadoraManutencao"),
        Lista("btnCadCidade", "TfrmCidadeManutencaoAba"),
        Lista("btnCadPais", "TfrmPaisManutencaoAba"),
        Lista("btnCadProfissao", "TfrmProfissaoManutencaoAba"),
        Lista("btnCadClienteGrupo", "TfrmClienteGrupoManutencaoAba"),
        Lista("btnCadParcelamento", "TfrmParcelamentoManutencaoAba"),
        Lista("btnCadPDVFinalizadora", "TfrmFinalizadoraManutencaoAba"),
        Lista("btnCadCartao", "TfrmCartaoManutencaoAba"),
        Lista("btnCadTerminal", "TfrmCartaoTerminalManutencaoAba"),
        Lista("btnCadFinanceira", "TfrmCartaoFinanceiraManutencaoAba"),
        Lista("btnCadProduto", "TfrmProdutoManutencao"),
        Lista("btnCadPromocao", "TfrmPromocaoManutencao"),
        Lista("btnCotacaoProduto", "TfrmCotacaoManutencao"),
        Lista("btnCadMarca", "TfrmMarcaManutencaoAba"),
        Lista("btnCadDepartamento", "TfrmDepartamentoManutencaoAba"),
        Lista("btnCadSecao", "TfrmSecaoManutencaoAba"),
        Lista("btnCadUF", "TfrmUFManutencaoAba"),
        Lista("btnCadCFOP", "TfrmCFOPManutencao"),
        Lista("btnCadMensagemNF", "TfrmMensagemManutencaoAba"),
        Lista("btnCadNaturezaLanc", "TfrmNatLancamentoManutencaoAba"),
        Lista("btnCadClasseFiscal", "TfrmClasseFiscalManutencaoAba"),
        Lista("btnCadTipoTributacao", "TfrmTipoTributacaoManutencaoAba"),
        Lista("btnCadRegrasRTC", "TfrmRTCRegraManutencao"),
        Lista("btnCadCatalogoRTC", "TfrmRTCManutencaoCatalogo"),
        Lista("btnTabelaIPI", "TfrmTabelaIPIManutencaoAba"),
        ComArgumento(Especial("btnTabelaPIS", "TfrmTabelaPisCofinsManutencaoAba", "btnTabelaPIS"),
                     "tpcPis"),
        ComArgumento(
            Especial("btnTabelaCOFINS", "TfrmTabelaPisCofinsManutencaoAba", "btnTabelaCOFINS"),
            "tpcCofins"),
        Lista("btnTabelaValorAproximadoImpostos", "TfrmIBPTManutencaoAba"),
        Lista("btnContaContabil", "TfrmContaContabilManutencaoAba"),
        Lista("btnCadUnidade", "TfrmUnidadeManutencaoAba"),
        Lista("btnCadTipoMovimento", "TfrmTipoMovimentoManutencaoAba"),
        Lista("btnCadBanco", "TfrmBancoManutencaoAba"),
        Lista("btnCadBancoConta", "TfrmBancoContaManutencaoAba"),
        Lista("btnCadTipoDocumento", "TfrmTipoDocumentoManutencaoAba"),
        Lista("BtnVendaPDV", "TfrmVendaPDVManutencao"),
        Lista("btnPedido", "TfrmPedidoManutencao"),
        Lista("btnMovOrcamento", "TfrmOrcamentoManutencao"),
        Lista("btnMovCondicional", "TfrmCondicionalManutencao"),
        Lista("btnMovInventario", "TfrmInventarioManutencao"),
        Lista("btnProducao", "TfrmProducaoManutencao"),
        Lista("btnRotinaAcougue", "TfrmRotinaAcougueManutencao"),
        Lista("btnControleLote", "TfrmEtiquetasGS1ManutencaoAba"),
        Lista("btnMovNFEntrada", "TfrmNFEntradaManutencao"),
        Lista("btnDistribuicaoDFe", "TfrmDistribuicaoDFeManutencao"),
        Especial("btnMovNFSaida", "TfrmNFSaidaManutencao", "btnMovNFSaida"),
        Lista("btnCTe", "TfrmCTeManutencao"),
        Lista("btnMDFe", "TfrmMDFeManutencao"),
        Lista("btnCIOT", "TfrmCIOTManutencao", "btnMDFe"),
        Lista("dxBarLargeButton5", "TfrmNFSeManutencaoAba"),
        JanelaUnica("btnFinRecebimento", "TfrmClienteRecebimento"),
        Lista("btnFinCaixa", "TfrmCaixaManutencao"),
        Lista("btnBancoConciliacao", "TfrmBancoContaMovManutencao"),
        Especial("btnFinCaixaFluxo", "TfrmCaixaFluxo"),
        Lista("btnFinReceber", "TfrmContaRManutencao"),
        Lista("btnFinPagar", "TfrmContaPManutencao"),
        Lista("BtnCartaCobranca", "TFrmCartaCobrancaManutencao"),
        Lista("btnFinPagarBordero", "TfrmContaPBorderoManutencao"),
        Lista("btnFinChequeRec", "TfrmChqRecebidoManutencao"),
        Especial("btnFinCartao", "TfrmCartaoControleManutencao", "btnFinCartao"),
        Lista("btnFinCaixaPDV", "TfrmCaixaPDVManutencao"),
        Lista("btnOrdemServico", "TfrmOrdemServicoManutencao"),
        Lista("btnCarroCadastro", "TfrmCarroManutencaoAba"),
        Lista("btnCarroMarca", "TfrmCarroMarcaManutencaoAba"),
        Lista("btnCarroModelo", "TfrmCarroModeloManutencaoAba"),
        Lista("btnCarroCor", "TfrmCarroCorManutencaoAba"),
        Lista("btnCarroCombustivel", "TfrmCombustivelManutencaoAba"),
        Lista("btnMecanico", "TfrmMecanicoManutencaoAba"),
        Lista("btnOrdemServicos", "TfrmOSGeralManutencao"),
        Lista("btnContratos", "TfrmContratoManutencaoAba"),
        Lista("btnObjetos", "TfrmClienteObjetoManutencaoAba"),
        Nenhum("btnMeusRelatorios"),
        Lista("btnIndicadoresDesempenho", "TfrmIndicadoresVendasManutencao"),
        Especial("btnCentralGerencial", "TfrmCentralGerencial"),
        Especial("btnCentralAnalises", "TfrmCentralAnalisesManutencao"),
        JanelaUnica("btnDesempenhoProdutos", "TfrmDesempenhoProduto"),
        JanelaUnica("btnDesempenhoVendas", "TfrmDesempenhoVenda"),
        Relatorio("btnRelCliente", "TfrmRelCliente"),
        Relatorio("btnRelClienteFicha", "TfrmRelClienteFicha"),
        Relatorio("btnRelFornecedor", "TfrmRelFornecedor"),
        Relatorio("btnRelProdutoVendas", "TfrmRelProdutoVendas"),
        Relatorio("btnRelResumoFormaPagamento", "TfrmRelResumoVendaFormaPagamento"),
        Relatorio("BtnRelFormasRecebimentoCupom", "TFrmRelFormaRecebimentoCupom"),
        Relatorio("btnRelVendaEstornos", "TfrmRelVendaEstornos"),
        Relatorio("dxBarButton4", "TfrmRelProdutoDevolucoes"),
        Relatorio("btnRelResumoVenda", "TfrmRelResumoVenda"),
        Relatorio("dxApuracaoCupom", "TfrmRelApuracaoVendas"),
        Relatorio("btnRelProduto", "TfrmRelProduto"),
        Relatorio("btnRelKitProdutos", "TfrmRelProdutoKits"),
        Relatorio("btnRelProdutoEstoque", "TfrmRelEstoqueProduto"),
        Relatorio("btnRelProdutoMovimento", "TfrmRelProdutoMovimento"),
        Relatorio("btnRelGerCurvaABC", "TfrmRelCurvaABC"),
        Relatorio("btnRelVencimentoProduto", "TfrmRelProdutoVencimento"),
        Relatorio("btnRelProdutoPrecoAlterado", "TfrmRelProdutoPrecoAlterado"),
        Relatorio("btnRelProdutosComPedidoAberto", "TfrmRelPedidoEstoqueProduto"),
        Relatorio("btnRelMargemContribuicao", "TfrmRelProdutoMargemContribuicao"),
        Relatorio("btnRelComissao", "TfrmRelComissaoGeral"),
        Relatorio("dxBarButton5", "TfrmRelComissaoPrazo"),
        Relatorio("btnRelMargemVendaVendedor", "TfrmRelProdutoVendasMargemVendedor"),
        Relatorio("btnLucrocupom", "TfrmApuracupom"),
        Relatorio("btnRelApuracaoPisCofins", "TfrmRelApuracaoPisCofins"),
        Relatorio("btnRelApuracaoICMS", "TfrmRelApuracaoICMS"),
        Relatorio("btnRelConferenciaLancamento", "TfrmRelConferenciaLancamento"),
        Relatorio("btnRelNotasFiscais", "TfrmRelNFConferencia"),
        Relatorio("btnRelCaixaContabil", "TfrmRelCaixaContabil"),
        RelatorioComFiltro("btnRelCaixaPDV", "TfrmRelCaixaPDV"),
        Relatorio("btnRelChequeRecebido", "TfrmRelatorioChequesRecebidos"),
        Relatorio("btnRelContaPagar", "TfrmRelacaoTitulosPagar"),
        Relatorio("btnRelContaReceber", "TfrmRelacaoTitulosReceber"),
        Relatorio("dxBarButton3", "TfrmRelContaReceberPagamentos"),
        Relatorio("btnRelContaReceberTarifaComp", "TfrmRelContaReceberTarifaComp"),
        Relatorio("btnRelContaReceberEstornos", "TfrmRelContaReceberEstornos"),
        Relatorio("btnRelContaPagarEstornos", "TfrmRelContaPagarEstornos"),
        Relatorio("btnRelCaixa", "TfrmRelCaixa"),
        Relatorio("btnRelVendaCartao", "TfrmRelVendaCartao"),
        Relatorio("dxBarButton2", "TfrmRelProdutosComprasVendas"),
        Relatorio("btnRelSugestaoCompra", "TfrmSugestaoCompra"),
        Programa("btnUtilCargaBalanca", "SCALELOAD.EXE", true),
        Programa("btnUtilCargaPDV", "POSLOAD.EXE", true),
        Programa("btnMovSintegra", "SINTEGRAGEN.EXE", true),
        Programa("btnUtilImpressaoCodigoBarra", "LABELPRINT.EXE", true),
        Programa("btnUtilExportacaoFiscal", "FISCALEXPORT.EXE", true),
        [] {
            // Started after the main window closed, without arguments.
            TComandoMenu c = Especial("btnUtilBackup", "");
            // Especial has no parameter for a program, so the field is filled in afterwards. The
            // kind stays Especial and ComToken stays false, so code that looks only for the
            // Programa kind does not pick this entry up.
            c.Programa = QStringLiteral("dbbackup.exe");
            return c;
        }(),
        Programa("btnSpedPisCofins", "EFDCONTRIB.EXE", true),
        Programa("dxBarLargeButton2", "EFDICMSIPI.EXE", true),
        Programa("btnExportaXML", "xmlexport.EXE", false),
        Especial("BtnMigradorCadastros", "TfrmMigracaoCadastros"),
        Lista("btnCadGarcom", "TfrmGarcomManutencaoAba"),
        Especial("configCentral", "TfrmCentralConfiguracoes"),
        Lista("configUsuarios", "TfrmUsuarioManutencao", "btnCadastroUsuarios"),
        Especial("configSite", ""),
        Especial("configEmail", ""),
        Especial("configChat", ""),
        [] {
            TComandoMenu c = Especial("btnSuporteRemoto", "");
            c.Programa = QStringLiteral("remotehelp.exe");
            return c;
        }(),
        Especial("configSobre", "", nullptr, modal),
        Especial("btnHistoricoMensagens", ""),
        Especial("btnSairAplicativo", ""),
        // Without a visible place in the navigation bar.
        SomenteMaster(Especial("configEmpresa", "TfrmEmpresaCadastro")),
        Especial("configContador", "TfrmContadorCadastro", nullptr, modal),
        SomenteMaster(Especial("configNFe", "TfrmNFEletronicaConfig", nullptr, modal)),
        Especial("configBoleto", "TfrmBoletoConfig", nullptr, modal),
        Especial("btnConfigCorrespondenciaPisCofins", "TfrmConfigCorrespondenciaPisCofins", nullptr,
                 modal),
        Especial("btnConfigCorrespondenciaCFOP", "TFrmConfigCorrespondenciaCFOP", nullptr, modal),
        Especial("btnConfigCorrespondenciaCSitFiscal", "TFrmConfigCorrespondenciaSituacaoFiscal",
                 nullptr, modal),
        Lista("btnCadPDVOperador", "TfrmOperadorManutencaoAba"),
    };
}

}  // namespace

// The table is built on the first call, and C++ guarantees that this happens once even if several
// threads arrive together. Being const, it keeps its positions fixed afterwards, which the index
// in ComandoMenu relies on.
const QList<TComandoMenu>& ComandosMenu() {
    static const QList<TComandoMenu> comandos = CriarComandos();
    return comandos;
}

std::optional<TComandoMenu> ComandoMenu(const QString& botao) {
    // Maps names to positions rather than holding a second copy of the entries. Filling it calls
    // ComandosMenu, so the table is complete before the index is built, whichever function is
    // called first.
    static const QHash<QString, int> indice = [] {
        QHash<QString, int> h;
        const QList<TComandoMenu>& comandos = ComandosMenu();
        for (int i = 0; i < comandos.size(); ++i) {
            // insert replaces the value of a key that is already there. If two names differed only
            // in case, say at positions 5 and 9, the look-up would lead to 9 and the entry at 5
            // could no longer be found by name.
            h.insert(comandos[i].Botao.toLower(), i);
        }
        return h;
    }();
    // Both sides are lower-cased, so "BTNVENDAPDV" becomes "btnvendapdv" and finds the entry
    // spelled "BtnVendaPDV"; the result carries the table's spelling, not the caller's.
    const auto it = indice.constFind(botao.toLower());
    // An empty name ends up here too, since no entry in the table has one.
    if (it == indice.constEnd()) {
        return std::nullopt;
    }
    // Returns a copy, so a caller may change its result without touching the shared table.
    return ComandosMenu().at(*it);
}

// Repeats button and file names that also stand in CriarComandos, so renaming one of these
// programs means changing both places. Other program entries, such as btnSpedPisCofins and
// btnExportaXML, are not listed here.
const QList<TProgramaVerificado>& ProgramasVerificados() {
    static const QList<TProgramaVerificado> programas = {
        {QStringLiteral("btnUtilImpressaoCodigoBarra"), QStringLiteral("LABELPRINT.EXE")},
        {QStringLiteral("btnUtilExportacaoFiscal"), QStringLiteral("FISCALEXPORT.EXE")},
        {QStringLiteral("btnUtilCargaBalanca"), QStringLiteral("SCALELOAD.EXE")},
        {QStringLiteral("btnUtilCargaPDV"), QStringLiteral("POSLOAD.EXE")},
        {QStringLiteral("btnMovSintegra"), QStringLiteral("SINTEGRAGEN.EXE")},
    };
    return programas;
}

}  // namespace framework
