/*
 * Gathers what the note totals need from the draft tables and the company row, then lets
 * SomarTotaisFichaNFSaida do the adding. Each table is walked once into plain lists, with its
 * current row put back afterwards. The IBS/CBS of a line is not worked out during the walk: two
 * callbacks, called with a line's index, compute it from those lists. Both callbacks use the
 * connection owned by the company query, which therefore has to live until the sum is done.
 */
#include "invoicing/rules/store/totais_ficha_nfsaida.h"

#include "invoicing/rules/store/campos_tabela.h"
#include "invoicing/rules/store/previa_rtc_item.h"
#include "invoicing/rules/store/rtc_servico.h"
#include "platform/db/memory_table.h"

namespace invoicing {

using platform::db::MemoryTable;

namespace {

Currency Moeda(const MemoryTable& t, const QString& campo) {
    return CampoMoeda(t, campo);
}

int Inteiro(const MemoryTable& t, const QString& campo, int nulo) {
    return CampoInteiro(t, campo, nulo);
}

// Makes the column name from the field's own name, so the two can't drift apart. It expects the
// table to be called t and is undefined again after the last reader.
#define M(campo) Moeda(t, QStringLiteral(#campo))

TItemNFSaidaTotais ItemTotais(const MemoryTable& t) {
    TItemNFSaidaTotais i;
    i.NFSI_QUANTIDADE = M(NFSI_QUANTIDADE);
    i.NFSI_VLRUNITARIO = M(NFSI_VLRUNITARIO);
    i.NFSI_VLRTOTAL = M(NFSI_VLRTOTAL);
    i.NFSI_VLRDESCONTO = M(NFSI_VLRDESCONTO);
    i.NFSI_FRETE = M(NFSI_FRETE);
    i.NFSI_SEGURO = M(NFSI_SEGURO);
    i.NFSI_DESPESAS = M(NFSI_DESPESAS);
    i.NFSI_VLRBASEICMS = M(NFSI_VLRBASEICMS);
    i.NFSI_VLRICMS = M(NFSI_VLRICMS);
    i.NFSI_ST_VLRBASEICMS = M(NFSI_ST_VLRBASEICMS);
    i.NFSI_ST_VLRICMS = M(NFSI_ST_VLRICMS);
    i.NFSI_IPI_VLRIMPOSTO = M(NFSI_IPI_VLRIMPOSTO);
    i.NFSI_IPI_VDEVOL = M(NFSI_IPI_VDEVOL);
    i.NFSI_PIS_VLRIMPOSTO = M(NFSI_PIS_VLRIMPOSTO);
    i.NFSI_COFINS_VLRIMPOSTO = M(NFSI_COFINS_VLRIMPOSTO);
    i.NFSI_SN_VLRCREDITO = M(NFSI_SN_VLRCREDITO);
    i.NFSI_II_VLIMPOSTO = M(NFSI_II_VLIMPOSTO);
    i.NFSI_VICMSDESON = M(NFSI_VICMSDESON);
    i.NFSI_V_FCP_UF_DEST = M(NFSI_V_FCP_UF_DEST);
    i.NFSI_V_ICMS_UF_DEST = M(NFSI_V_ICMS_UF_DEST);
    i.NFSI_V_ICMS_UF_REMET = M(NFSI_V_ICMS_UF_REMET);
    i.NFSI_PESOLIQUIDO = M(NFSI_PESOLIQUIDO);
    i.NFSI_PESOBRUTO = M(NFSI_PESOBRUTO);
    return i;
}

TServicoNFSaidaTotais ServicoTotais(const MemoryTable& t) {
    TServicoNFSaidaTotais s;
    s.NFSS_VLTOTAL = M(NFSS_VLTOTAL);
    s.NFSS_ISSQN_VLBC = M(NFSS_ISSQN_VLBC);
    s.NFSS_ISSQN_VLIMPOSTO = M(NFSS_ISSQN_VLIMPOSTO);
    s.NFSS_PIS_VLIMPOSTO = M(NFSS_PIS_VLIMPOSTO);
    s.NFSS_COFINS_VLIMPOSTO = M(NFSS_COFINS_VLIMPOSTO);
    return s;
}

// A null series becomes -1 rather than 0, the mark of a line with no stored note. A null product
// becomes 0, which CalcularRTCServico refuses with a message.
TServicoRTCNFSaida ServicoRTC(const MemoryTable& t) {
    TServicoRTCNFSaida s;
    s.NFSS_SERIE = Inteiro(t, QStringLiteral("NFSS_SERIE"), -1);
    s.NFSS_IDNFSAIDA = Inteiro(t, QStringLiteral("NFSS_IDNFSAIDA"), 0);
    s.NFSS_IDNFSSERVICO = Inteiro(t, QStringLiteral("NFSS_IDNFSSERVICO"), 0);
    s.NFSS_IDPRODUTO = Inteiro(t, QStringLiteral("NFSS_IDPRODUTO"), 0);
    s.NFSS_VLTOTAL = M(NFSS_VLTOTAL);
    s.NFSS_ISSQN_VLIMPOSTO = M(NFSS_ISSQN_VLIMPOSTO);
    s.NFSS_PIS_VLIMPOSTO = M(NFSS_PIS_VLIMPOSTO);
    s.NFSS_COFINS_VLIMPOSTO = M(NFSS_COFINS_VLIMPOSTO);
    return s;
}

#undef M

// Puts the table back on the row it was on, however the walk ends.
class PosicaoGuardada {
public:
    // The row is noted on construction; a negative number means there was no row to go back to,
    // and the destructor then leaves the table alone.
    explicit PosicaoGuardada(MemoryTable& t) : t_(t), posicao_(t.RecNo()) {}
    ~PosicaoGuardada() {
        if (posicao_ >= 0)
            t_.MoveTo(posicao_);
    }
    // Not copyable, because a copy would move the table back a second time when it is destroyed.
    PosicaoGuardada(const PosicaoGuardada&) = delete;
    PosicaoGuardada& operator=(const PosicaoGuardada&) = delete;

private:
    MemoryTable& t_;
    int posicao_;
};

}  // namespace

framework::TConsultaComConexao AbrirParametrosDesoneracao() {
    return framework::AbrirConsultaFireDAC(QStringLiteral(
        "select EMP_INDDEDUZDESON, cast(case when exists (select 1 from TB_NFELETRONICA_CFG) "
        "then 1 else 0 end as integer) as CONFIGURADA from TBEMPRESA where EMP_IDEMPRESA = 1"));
}

void LerTotaisFichaNFSaida(MemoryTable& itens, MemoryTable& servicos, TTotaisFichaNFSaida& totais,
                           double aliquotaIRRF, const QDate& dataEmissao) {
    totais = TTotaisFichaNFSaida();
    auto parametros = AbrirParametrosDesoneracao();
    TParametrosTotaisNota p;
    p.AliquotaIRRF = aliquotaIRRF;
    // Without a company row, p keeps the defaults of TParametrosTotaisNota for both settings.
    if (!parametros->Eof()) {
        p.DeduzDesonerado =
            parametros->FieldByName(QStringLiteral("EMP_INDDEDUZDESON")).AsString() ==
            QLatin1String("S");
        p.NFeConfigurada = parametros->FieldByName(QStringLiteral("CONFIGURADA")).AsInteger() == 1;
    }
    parametros->Close();

    // The lines are read first, then every IBS/CBS runs on the one connection.
    std::vector<TItemNFSaidaTotais> linhas;
    std::vector<TItemPreviaRTC> previas;
    std::vector<TServicoNFSaidaTotais> servicosTotais;
    std::vector<TServicoRTCNFSaida> servicosRTC;
    {
        // The block ends before any IBS/CBS is worked out, so when a line fails there, the tables
        // are already back on their rows.
        PosicaoGuardada guarda(itens);
        if (!itens.IsEmpty()) {
            for (bool ha = itens.First(); ha; ha = itens.Next()) {
                // The two lists grow together, so index i names the same line in both; PreviaItem
                // relies on that. The service lists below follow the same rule.
                linhas.push_back(ItemTotais(itens));
                previas.push_back(LerItemPreviaRTC(itens));
            }
        }
    }
    {
        PosicaoGuardada guarda(servicos);
        if (!servicos.IsEmpty()) {
            for (bool ha = servicos.First(); ha; ha = servicos.Next()) {
                servicosTotais.push_back(ServicoTotais(servicos));
                servicosRTC.push_back(ServicoRTC(servicos));
            }
        }
    }

    // One object serves all the product lines. Closing the company query above ended its reading,
    // while parametros still holds the connection used here.
    TPreviaRTCItem previa(parametros.Conexao());
    // Both callbacks capture local variables by reference, so p must not be kept beyond this
    // method.
    p.PreviaItem = [&](std::size_t i) {
        TValoresRTCItem v;
        previa.Calcular(previas[i], v, dataEmissao);
        return v;
    };
    p.RTCServico = [&](std::size_t i) {
        TNFeRTCServico r;
        CalcularRTCServico(parametros.Conexao(), servicosRTC[i], r, dataEmissao);
        TValoresRTCItem v;
        v.Base = r.Base;
        v.VlIbsUf = r.IBSUF;
        v.VlIbsMun = r.IBSMun;
        v.VlCbs = r.CBS;
        return v;
    };
    // Assigned once the sum has ended, so an error leaves the caller with the totals cleared at
    // the top, not with part of a sum.
    totais = SomarTotaisFichaNFSaida(linhas, servicosTotais, p);
}

}  // namespace invoicing
