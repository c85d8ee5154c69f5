// NF-e filling benchmark (plain wall-clock timing, bench/README.md): a fresh embedded database
// with a 500-line outgoing note saved through the editor's save; then, on one thread, the
// emission's reading of the note, the filling of the NF-e document, its writing and signing (the
// signing writes the document first, as the emission does) and the validation against the
// official schema, timed apart and together, three times or as many as the first argument asks
// (the first includes preparing the statements and loading the schema). The time spent inside
// the reader's calls is shown apart, by call, and the writing alone is timed after the whole.
#include "bench/medicao_banco.h"
#include "bo_caminhos.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/notas_fiscais.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "framework/startup/store/dtm_conn.h"
#include "invoicing/filling/store/leitura_emissao_nfe.h"
#include "invoicing/filling/store/preencher_nfe.h"
#include "invoicing/notes/store/rascunho_nfsaida.h"
#include "invoicing/notes/store/repositorio_nfsaida.h"
#include "platform/db/connection.h"
#include "platform/fxutil/fuso_horario.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <type_traits>

using invoicing::TRascunhoNFSaidaFireDAC;
using invoicing::TRepositorioGravacaoNFSaida;
using platform::base::Currency;

namespace {

// The lines use products 1 to 500, so the product insert in main, which has its own literal 500,
// must cover this count. The header total of 10000 in NovaNota is also tied to it, as 500 lines of
// 20.
constexpr int kLinhas = 500;

// Parses a decimal written with a comma, such as "3,6". The result is dereferenced without a
// check, so only text that parses may be passed.
Currency C(const char* v) {
    return *Currency::Parse(QString::fromLatin1(v));
}

// Fills a draft in memory, header first and then the lines, and saves it against an untouched
// draft that plays the part of the original. It returns the number from Gravar, which main uses to
// read the note back. The company, customer 7 and the products must already be stored.
int NovaNota() {
    TRascunhoNFSaidaFireDAC original(1, 0), atual(1, 0);
    atual.IniciarInclusao(QDate(2026, 6, 15));
    const auto h = [&](const char* campo, const QVariant& valor) {
        atual.FCabecalho.SetValue(QString::fromLatin1(campo), valor);
    };
    h("NFS_IDCLIENTE", 7);
    h("NFS_NATUREZAOPERACAO", "VENDA DE MERCADORIA");
    h("NFS_GERA_FINANCEIRO", "N");
    // 500 lines of 20 each make the 10000 given for both the products and the note.
    h("NFS_VLRPRODUTO", QVariant::fromValue(C("10000")));
    h("NFS_VLRNOTAFISCAL", QVariant::fromValue(C("10000")));
    atual.FCabecalho.Post();
    for (int i = 0; i < kLinhas; ++i) {
        atual.IniciarItem(5102);
        const auto v = [&](const char* campo, const QVariant& valor) {
            atual.FItens.SetValue(QString::fromLatin1(campo), valor);
        };
        v("NFSI_IDPRODUTO", i + 1);
        v("NFSI_IDUNIDADE", "UN");
        // The line's figures agree with each other: 2 units at 10 make 20, and 18% of that base is
        // 3,6.
        v("NFSI_QUANTIDADE", QVariant::fromValue(C("2")));
        v("NFSI_VLRUNITARIO", QVariant::fromValue(C("10")));
        v("NFSI_VLRTOTAL", QVariant::fromValue(C("20")));
        v("NFSI_IDCSTA", 0);
        v("NFSI_IDCSTB", "00");
        v("NFSI_VLRALIQUOTA", QVariant::fromValue(C("18")));
        v("NFSI_VLRBASEICMS", QVariant::fromValue(C("20")));
        v("NFSI_VLRICMS", QVariant::fromValue(C("3,6")));
        v("NFSI_PIS_SITUACAO", "07");
        v("NFSI_COFINS_SITUACAO", "07");
        // Each line is posted before the next IniciarItem starts another.
        atual.FItens.Post();
    }
    return TRepositorioGravacaoNFSaida(original, atual).Gravar();
}

// Reads the elapsed whole milliseconds and restarts the timer, so successive calls give
// consecutive laps: with calls at 120 ms and 165 ms from the start the results are 120 and 45.
// Fractions are dropped at each lap.
long long Ms(QElapsedTimer& t) {
    const long long ms = t.elapsed();
    t.restart();
    return ms;
}

// The reader with the time spent in its calls summed per call, so that the reading and the
// filling can be reported apart.
class LeituraCronometrada : public invoicing::ILeituraPreenchimentoNFe {
public:
    // Keeps only a reference, so the wrapped reader must outlive this object.
    explicit LeituraCronometrada(invoicing::ILeituraPreenchimentoNFe& l) : l_(l) {}
    struct Soma {
        long long ns = 0;
        int vezes = 0;
    };
    // One entry per method name, created on its first call; a method that was never called does
    // not appear. The map's order makes the report alphabetical.
    std::map<std::string, Soma> somas;
    // Adds nanoseconds and leaves the division to the caller, so many short calls are not each
    // rounded to zero. Each override forwards to the wrapped reader, so calls that reader makes to
    // itself count once, within the outer call.
    long long TotalNs() const {
        long long t = 0;
        for (const auto& [_, s] : somas)
            t += s.ns;
        return t;
    }

    // Passed straight through without timing, so it appears neither in somas nor in the total.
    invoicing::TIdentidadeNFSaida Identidade() const override { return l_.Identidade(); }
    invoicing::TCabecalhoNFe LerCabecalho() override {
        return Medir("LerCabecalho", [&] { return l_.LerCabecalho(); });
    }
    std::vector<invoicing::TItemNFe> LerItens() override {
        return Medir("LerItens", [&] { return l_.LerItens(); });
    }
    std::vector<invoicing::TAdicaoNFe> LerAdicoes() override {
        return Medir("LerAdicoes", [&] { return l_.LerAdicoes(); });
    }
    std::vector<invoicing::TServicoNFe> LerServicos() override {
        return Medir("LerServicos", [&] { return l_.LerServicos(); });
    }
    std::vector<invoicing::TDuplicataNFe> LerDuplicatas() override {
        return Medir("LerDuplicatas", [&] { return l_.LerDuplicatas(); });
    }
    std::vector<invoicing::TReferenciaNFe> LerReferencias() override {
        return Medir("LerReferencias", [&] { return l_.LerReferencias(); });
    }
    std::vector<invoicing::TReferenciaModelo1NFe> LerReferenciasModelo1() override {
        return Medir("LerReferenciasModelo1", [&] { return l_.LerReferenciasModelo1(); });
    }
    std::vector<invoicing::TAutorizadoNFe> LerAutorizados() override {
        return Medir("LerAutorizados", [&] { return l_.LerAutorizados(); });
    }
    std::vector<invoicing::TCupomNFe> LerCupons() override {
        return Medir("LerCupons", [&] { return l_.LerCupons(); });
    }
    std::vector<invoicing::TPagamentoNFe> LerPagamentos() override {
        return Medir("LerPagamentos", [&] { return l_.LerPagamentos(); });
    }
    // Called with an item number, but all items add to the same entry; vezes then tells how many
    // calls the sum covers.
    std::vector<invoicing::TGradeNFe> LerGrade(int item) override {
        return Medir("LerGrade", [&] { return l_.LerGrade(item); });
    }
    std::vector<invoicing::TProdutoRTCNFe> LerItensRTC() override {
        return Medir("LerItensRTC", [&] { return l_.LerItensRTC(); });
    }
    std::vector<invoicing::TServicoRTCNFe> LerServicosRTC() override {
        return Medir("LerServicosRTC", [&] { return l_.LerServicosRTC(); });
    }
    invoicing::TItemAvancadoRTCNFe LerRTCItem(int item, bool servico) override {
        return Medir("LerRTCItem", [&] { return l_.LerRTCItem(item, servico); });
    }
    invoicing::TTotaisRTCNFe LerTotaisRTC() override {
        return Medir("LerTotaisRTC", [&] { return l_.LerTotaisRTC(); });
    }
    bool UsaReferenciaProduto() override {
        return Medir("UsaReferenciaProduto", [&] { return l_.UsaReferenciaProduto(); });
    }
    invoicing::TFotografiaMonoProprioGLP LerMonoProprio(int item) override {
        return Medir("LerMonoProprio", [&] { return l_.LerMonoProprio(item); });
    }
    invoicing::TMonoRetidoNF LerMonoRetido(int item) override {
        return Medir("LerMonoRetido", [&] { return l_.LerMonoRetido(item); });
    }
    QString CodigoReferencia(const QString& codigo) override {
        return Medir("CodigoReferencia", [&] { return l_.CodigoReferencia(codigo); });
    }
    bool ProdutoPossuiGrade(int produto) override {
        return Medir("ProdutoPossuiGrade", [&] { return l_.ProdutoPossuiGrade(produto); });
    }

private:
    // Runs the call, adds its time and one more use under the given name, and hands back the
    // result. The result is held in a variable while the clock is read, so the call must return a
    // value. If it throws, nothing is added.
    template <class F>
    std::invoke_result_t<F> Medir(const char* nome, F&& f) {
        QElapsedTimer t;
        t.start();
        auto r = f();
        // A new name starts from a zeroed Soma, and the reference lets both fields be updated with
        // a single lookup.
        Soma& s = somas[nome];
        s.ns += t.nsecsElapsed();
        ++s.vezes;
        return r;
    }
    invoicing::ILeituraPreenchimentoNFe& l_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    platform::fxutil::TimeZoneConf fuso;
    fuso.setModo(platform::fxutil::TimeZoneConf::Modo::tzPCN);
    // Made the global setting before the note is saved or the document filled, and matched by the
    // same mode in the component's configuration below.
    platform::fxutil::TimeZoneConf::DefinirGlobal(fuso);
    // NovaNota and the emission's reader are handed no connection, so the database is registered
    // under the framework's own definition name.
    bench::BancoNovo banco(QStringLiteral("preenchimento.fdb"), framework::kDefinicaoConexao);
    const platform::db::ConnectionParams& params = banco.params;
    {
        platform::db::Connection c(params);
        // Creates company 1 or, if the new database already has it, updates that row, so the
        // statement works in both cases.
        c.ExecSQL(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_CNPJCPF, EMP_NFSERIE, "
            "EMP_RAZAOSOCIAL, EMP_INSCESTRG, EMP_ENDERECO, EMP_NUMERO, EMP_BAIRRO, EMP_CIDADE, "
            "EMP_UF, EMP_CEP, EMP_REGIMETRIBUTARIO) values (1, '11222333000181', '1', "
            "'LOJA MODELO LTDA', '111111111119', 'RUA A', '10', 'CENTRO', 'São Paulo', 'SP', "
            "'01310100', 'N') matching (EMP_IDEMPRESA)");
        // Id 7 is the customer NovaNota puts in the note's header.
        c.ExecSQL(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_INDIE, "
            "CLI_INSCESTRG, CLI_ENDERECO, CLI_ENDNUMERO, CLI_ENDBAIRRO, CLI_ENDCIDADE, "
            "CLI_ENDUF, CLI_ENDCEP) values (7, 'COMERCIAL COMPRADORA LTDA', '44555666000181', "
            "'1', '222222222222', 'RUA B', '20', 'JARDIM', 'campinas', 'SP', '13010000')");
        // Inserts products 1 to 500 in one statement, with the loop running on the server. The :i
        // marks are the block's own variable, not parameters to bind.
        c.ExecSQL(
            "execute block as declare i integer = 1; begin while (i <= 500) do begin insert "
            "into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, PROD_CODNCM, "
            "CCLASSTRIB) values (:i, 'PRODUTO ' || :i, 'UN', '61091000', null); i = i + 1; "
            "end end");
    }
    // Saved once, outside the timing; every run reads this same note.
    const int numero = NovaNota();

    dfe::testing::FabricaCertificados fabrica;
    const QByteArray pfx = fabrica.Gerar({}, "1234").pfx;
    dfe::nfe::TFxNFe nfe;
    dfe::nfe::TConfiguracoesNFe& cfg = nfe.Configuracoes();
    cfg.WebServices().Ambiente = dfe::TFxTipoAmbiente::taHomologacao;
    cfg.WebServices().TimeZoneModo = dfe::TTimeZoneModoDeteccao::tzPCN;
    cfg.Arquivos().SetPathSchemas(bo_caminhos::DFE_SCHEMAS_DIR() + "/NFe/4.00");
    nfe.SSL().SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
    nfe.SSL().SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
    nfe.SSL().SetDadosPFX(pfx);
    nfe.SSL().SetSenha("1234");
    const invoicing::TOpcoesPreenchimentoNFe opcoes = invoicing::OpcoesPreenchimentoNFe();

    // The number of timed runs: the first argument, 3 by default.
    const int vezes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    // The count is at least 1: an argument of 0, a negative one or text that is not a number gives
    // a single run. The component and its configuration are kept from run to run.
    for (int vez = 0; vez < vezes; ++vez) {
        QElapsedTimer total, t;
        total.start();
        t.start();
        // A new reader and wrapper for each run, so the sums start empty and describe that run
        // alone. The reader is declared first because the wrapper refers to it.
        invoicing::TLeituraEmissaoNFe banco({1, numero});
        LeituraCronometrada leitura(banco);
        // The filling pulls its data through the wrapper, so the lap below holds reading and
        // filling together; the difference from TotalNs is the filling alone.
        invoicing::PreencherNotaFiscalFx(nfe, leitura, true, opcoes);
        const long long preencher = Ms(t);
        // As the emission does it: signing writes the document first, then the signed text is
        // validated.
        dfe::nfe::NotaFiscal& n = nfe.NotasFiscais().Items(0);
        n.Assinar();
        const long long assinar = Ms(t);
        n.Validar();
        const long long validar = Ms(t);
        // Read before the extra GerarXML, so the total covers filling, signing and validating
        // only. It can exceed the sum of the three laps by a few milliseconds, since each lap
        // drops its fraction.
        const long long juntos = total.elapsed();
        // The writing alone, outside the whole: the part of the signing that writes.
        t.restart();
        n.GerarXML();
        const long long gerar = Ms(t);
        std::string detalhe;
        // Only calls that add up to 1 ms or more are listed, while the reading total includes the
        // shorter ones too. A sum of 12,345,678 ns over 500 calls to LerGrade is shown as
        // "LerGrade 12 ms/500".
        for (const auto& [nome, soma] : leitura.somas)
            if (soma.ns >= 1000000)
                detalhe += " " + nome + " " + std::to_string(soma.ns / 1000000) + " ms/" +
                           std::to_string(soma.vezes);
        std::printf(
            "%d-line note: reading and filling %lld ms (reading %lld ms:%s), writing and signing "
            "%lld ms (writing alone %lld ms), validating %lld ms; together %lld ms\n",
            n.NFe().Det.Count(), preencher, leitura.TotalNs() / 1000000, detalhe.c_str(), assinar,
            gerar, validar, juntos);
    }
    return 0;
}
