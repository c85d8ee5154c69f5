// Outgoing-note editing benchmark (plain wall-clock timing, bench/README.md): a fresh embedded
// database with a stored 500-line note; in the editor's drafts, a quantity changed on one line,
// the line recalculated as the item editor runs it (CFOP lookup and IBS/CBS preview on the
// database) and the note totals written into the header (every line's IBS/CBS on one
// connection), five times.
#include "bench/medicao_banco.h"
#include "framework/startup/store/dtm_conn.h"
#include "invoicing/editor/store/edicao_nfsaida.h"
#include "invoicing/editor/store/linha_calculo_nfsaida.h"
#include "invoicing/notes/store/rascunho_nfsaida.h"
#include "invoicing/notes/store/repositorio_nfsaida.h"
#include "invoicing/rules/store/consultas_item_nfsaida.h"
#include "invoicing/rules/store/previa_rtc_item.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using invoicing::TRascunhoNFSaidaFireDAC;
using platform::base::Currency;

namespace {

constexpr int kLinhas = 500;
const QDate kEmissao(2026, 6, 15);

int NotaGravada() {
    TRascunhoNFSaidaFireDAC original(1, 0), atual(1, 0);
    atual.IniciarInclusao(kEmissao);
    atual.FCabecalho.SetValue("NFS_GERA_FINANCEIRO", "N");
    atual.FCabecalho.Post();
    for (int i = 0; i < kLinhas; ++i) {
        atual.IniciarItem(5102);
        atual.FItens.SetValue("NFSI_IDPRODUTO", i + 1);
        atual.FItens.SetValue("NFSI_IDUNIDADE", "UN");
        atual.FItens.SetValue("NFSI_VLRUNITARIO", QVariant::fromValue(Currency::FromInt(10 + i)));
        atual.FItens.SetValue("NFSI_VLRTOTAL", QVariant::fromValue(Currency::FromInt(10 + i)));
        atual.FItens.SetValue("CCLASSTRIB", "000001");
        // CST 00 closes the ST group and clears its base % (as its choice does in the editor).
        atual.FItens.SetValue("NFSI_ST_BASECALC", QVariant::fromValue(Currency()));
        atual.FItens.Post();
    }
    return invoicing::TRepositorioGravacaoNFSaida(original, atual).Gravar();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::BancoNovo banco(QStringLiteral("edicao.fdb"), framework::kDefinicaoConexao);
    const platform::db::ConnectionParams& params = banco.params;
    {
        platform::db::Connection c(params);
        c.ExecSQL(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_CNPJCPF, EMP_NFSERIE) values (1, "
            "'11222333000181', '1') matching (EMP_IDEMPRESA)");
        c.ExecSQL(
            "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, CST_IBSCBS, "
            "ALIQ_IBSUF, ALIQ_IBSMUN, ALIQ_CBS) values ('000001', 'REGRA', '2026-01-01', '000', "
            "0.1, 0, 0.9)");
        c.ExecSQL(
            "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_IPI_SOMA_BC_ICMS) values (5102, 'N') "
            "matching (CFOP_IDCFOP)");
        c.ExecSQL(
            "execute block as declare i integer = 1; begin while (i <= 500) do begin insert "
            "into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, CCLASSTRIB) values "
            "(:i, 'PRODUTO ' || :i, '61091000', '000001'); i = i + 1; end end");
    }
    const int numero = NotaGravada();
    invoicing::TEdicaoNFSaida edicao(false, numero, 1, kEmissao);
    auto& rascunho = edicao.Rascunho();
    rascunho.FCabecalho.Edit();

    invoicing::TContextoCalculoItem cx;
    cx.ContribuinteICMS = true;
    cx.DataEmissao = kEmissao;
    invoicing::TServicosCalculoItem s;
    s.CFOPTributaIPI = [](const QString& cfop) { return invoicing::CFOPTributaIPI(cfop); };
    // The preview of the changed line on a connection of its own, as the item editor
    // reads it while the user types.
    s.CalcularPreviaRTCItem = [&rascunho](const invoicing::TItemNFSaidaCalculo& it,
                                          const QDate& d) {
        invoicing::TItemPreviaRTC p = invoicing::LerItemPreviaRTC(rascunho.FItens);
        p.NFSI_VLRTOTAL = it.NFSI_VLRTOTAL;
        p.NFSI_VLRICMS = it.NFSI_VLRICMS;
        p.NFSI_PIS_VLRIMPOSTO = it.NFSI_PIS_VLRIMPOSTO;
        p.NFSI_COFINS_VLRIMPOSTO = it.NFSI_COFINS_VLRIMPOSTO;
        invoicing::TValoresRTCItem v;
        invoicing::CalcularPreviaRTCItem(p, v, d);  // on a connection of its own
        return v;
    };
    invoicing::TCalculoItemNFSaida calculo(cx, s);
    for (int vez = 0; vez < 5; ++vez) {
        QElapsedTimer t;
        t.start();
        platform::db::MemoryTable& itens = rascunho.FItens;
        itens.Locate({"NFSI_IDNFSAIDAITEM"}, {250});
        itens.Edit();
        const Currency quantidade = Currency::FromInt(2 + vez);
        itens.SetValue("NFSI_QUANTIDADE", QVariant::fromValue(quantidade));
        itens.SetValue(
            "NFSI_VLRTOTAL",
            QVariant::fromValue(quantidade * itens.Value("NFSI_VLRUNITARIO").value<Currency>()));
        calculo.Contexto().EmEdicao = true;
        invoicing::TItemNFSaidaCalculo item = invoicing::LerItemCalculoNFSaida(itens);
        calculo.Recalcular(item, false);
        invoicing::GravarItemCalculoNFSaida(itens, item);
        itens.Post();
        edicao.CalcularNotaFiscal();
        std::printf(
            "quantity change on one line of %d, line and note totals (run %d): %lld ms "
            "(note %s)\n",
            kLinhas, vez + 1, static_cast<long long>(t.elapsed()),
            qPrintable(
                rascunho.FCabecalho.Value("NFS_VLRNOTAFISCAL").value<Currency>().ToString()));
    }
    return 0;
}
