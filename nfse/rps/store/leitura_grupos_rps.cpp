/*
 * Builds the special groups of an RPS from rows, in two layers. The Ler functions turn rows
 * already at hand into structures and know nothing of the database, while the Carregar functions
 * query the child tables by ID_RPS and hand the rows to the matching Ler function. Units and their
 * adjustments go through one merge that needs both sets sorted by unit, which the shared queries
 * guarantee with their order by. An adjustment that finds no unit makes the whole reading fail
 * with ERecusa.
 */
#include "nfse/rps/store/leitura_grupos_rps.h"

#include "nfse/rps/store/linha_rps_banco.h"
#include "platform/base/recusa.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"

namespace nfse {
namespace {

// Used for charges, their details, discounts and unit adjustments alike, so the rows of each of
// them need the columns TIPO, DESCRICAO and VALOR.
TParcelaCondominialDPS LerParcela(const ILinhaRPS& linha) {
    TParcelaCondominialDPS p;
    p.Tipo = TextoDaLinha(linha, QStringLiteral("TIPO"));
    p.Descricao = TextoDaLinha(linha, QStringLiteral("DESCRICAO"));
    p.Valor = MoedaDaLinha(linha, QStringLiteral("VALOR"));
    return p;
}

// Fills the unit's own columns only. Ajustes stays empty until LerUnidades adds the matching rows.
TUnidadeImobiliariaNFSe LerUnidade(const ILinhaRPS& linha) {
    TUnidadeImobiliariaNFSe u;
    u.InscricaoFiscal = TextoDaLinha(linha, QStringLiteral("INSCRICAO_FISCAL"));
    u.CIB = TextoDaLinha(linha, QStringLiteral("CIB"));
    u.CEP = TextoDaLinha(linha, QStringLiteral("CEP"));
    u.Logradouro = TextoDaLinha(linha, QStringLiteral("LOGRADOURO"));
    u.Numero = TextoDaLinha(linha, QStringLiteral("NUMERO"));
    u.Complemento = TextoDaLinha(linha, QStringLiteral("COMPLEMENTO"));
    u.Bairro = TextoDaLinha(linha, QStringLiteral("BAIRRO"));
    return u;
}

// The units with their adjustments: both ordered by unit, one forward pass.
std::vector<TUnidadeImobiliariaNFSe> LerUnidades(const ILinhasRPS& unidades,
                                                 const ILinhasRPS& ajustes) {
    std::vector<TUnidadeImobiliariaNFSe> lidas;
    // Kept outside the unit loop so that each adjustment is taken at most once. With units 1 and 2
    // and adjustments for 1, 1, 2, unit 1 takes the first two and stops at the third, which unit 2
    // then takes.
    int proximo = 0;
    for (int i = 0; i < unidades.Quantidade(); ++i) {
        const TLinhaDoConjuntoRPS linha(unidades, i);
        TUnidadeImobiliariaNFSe u = LerUnidade(linha);
        const int id = InteiroDaLinha(linha, QStringLiteral("ID_UNIDADE"));
        for (; proximo < ajustes.Quantidade(); ++proximo) {
            const TLinhaDoConjuntoRPS ajuste(ajustes, proximo);
            // Leaves without advancing, so the same row is offered to the next unit. A unit
            // without adjustments stops here at once and keeps an empty list.
            if (InteiroDaLinha(ajuste, QStringLiteral("ID_UNIDADE")) != id)
                break;
            const TParcelaCondominialDPS p = LerParcela(ajuste);
            u.Ajustes.push_back({p.Tipo, p.Descricao, p.Valor});
        }
        lidas.push_back(std::move(u));
    }
    // A row that no unit took blocks those behind it, so one comparison at the end finds any
    // orphan. With units 1 and 4 and an adjustment for 3, both units stop at that row and it is
    // left over. With no units at all, any adjustment ends up here.
    if (proximo < ajustes.Quantidade())
        throw platform::base::ERecusa(
            QStringLiteral("Informe a unidade imobiliaria de cada ajuste."));
    return lidas;
}

// The rows of one table of the RPS, in the order given.
TLinhasMemoriaRPS Filhas(platform::db::Connection& conexao, const QString& sql, int rps) {
    // The query lives only inside this function. The rows returned are held apart from it, so
    // callers can run the next query and read the sets together afterwards.
    platform::db::Query q(conexao);
    q.Open(sql, {rps});
    return LinhasDaConsulta(q);
}

// Used for the real-estate operation and for the condominium. The order by is part of what
// LerUnidades needs: without it, valid adjustments could be refused as orphans.
const QString kUnidades = QStringLiteral(
    "select ID_UNIDADE, INSCRICAO_FISCAL, CIB, CEP, LOGRADOURO, NUMERO, COMPLEMENTO, BAIRRO\r\n"
    "from TB_RPS_IMOVEL where ID_RPS = :ID_RPS order by ID_UNIDADE");
// ID_UNIDADE comes first in the order for the merge. ID_AJUSTE then fixes the sequence of the
// adjustments within a unit.
const QString kAjustes = QStringLiteral(
    "select ID_UNIDADE, ID_AJUSTE, TIPO, DESCRICAO, VALOR\r\n"
    "from TB_RPS_IMOVEL_AJUSTE where ID_RPS = :ID_RPS order by ID_UNIDADE, ID_AJUSTE");

}  // namespace

TDocumentoAjusteNFSe LerDocumentoAjuste(const ILinhaRPS& ALinha) {
    TDocumentoAjusteNFSe d;
    d.CodigoAjuste = TextoDaLinha(ALinha, QStringLiteral("CODIGO_AJUSTE"));
    d.DescricaoAjuste = TextoDaLinha(ALinha, QStringLiteral("DESCRICAO_AJUSTE"));
    d.ValorDocumento = MoedaDaLinha(ALinha, QStringLiteral("VALOR_DOCUMENTO"));
    d.ValorAplicado = MoedaDaLinha(ALinha, QStringLiteral("VALOR_APLICADO"));
    d.Emissao = DataHoraDaLinha(ALinha, QStringLiteral("EMISSAO"));
    d.Competencia = DataHoraDaLinha(ALinha, QStringLiteral("COMPETENCIA"));
    const int origem = InteiroDaLinha(ALinha, QStringLiteral("ORIGEM"));
    // The range is tested before the cast because static_cast would accept a number that names no
    // enumerator. A stored 7 becomes odaNaoInformada. A new origin in the enum needs the upper
    // bound of 3 raised too.
    d.Origem = origem >= 0 && origem <= 3 ? static_cast<TOrigemDocumentoAjusteNFSe>(origem)
                                          : TOrigemDocumentoAjusteNFSe::odaNaoInformada;
    d.TipoChaveDFe = TextoDaLinha(ALinha, QStringLiteral("TIPO_CHAVE"));
    d.DescricaoTipoChave = TextoDaLinha(ALinha, QStringLiteral("DESCRICAO_CHAVE"));
    d.ChaveDFe = TextoDaLinha(ALinha, QStringLiteral("CHAVE_DFE"));
    d.MunicipioDocumento = InteiroDaLinha(ALinha, QStringLiteral("MUNICIPIO_DOCUMENTO"));
    d.NumeroDocumento = TextoDaLinha(ALinha, QStringLiteral("NUMERO_DOCUMENTO"));
    d.DescricaoDocumento = TextoDaLinha(ALinha, QStringLiteral("DESCRICAO_DOCUMENTO"));
    d.DocumentoFornecedor = TextoDaLinha(ALinha, QStringLiteral("DOCUMENTO_FORNECEDOR"));
    d.NIFFornecedor = TextoDaLinha(ALinha, QStringLiteral("NIF_FORNECEDOR"));
    d.NomeFornecedor = TextoDaLinha(ALinha, QStringLiteral("NOME_FORNECEDOR"));
    return d;
}

std::vector<TDocumentoAjusteNFSe> LerDocumentosAjuste(const ILinhasRPS& ALinhas) {
    std::vector<TDocumentoAjusteNFSe> documentos;
    // The row adapter is a temporary that lasts until the end of the statement, long enough for
    // LerDocumentoAjuste to copy what it needs into the result.
    for (int i = 0; i < ALinhas.Quantidade(); ++i)
        documentos.push_back(LerDocumentoAjuste(TLinhaDoConjuntoRPS(ALinhas, i)));
    return documentos;
}

// The operation's own fields come from the RPS row alone. The other two sets serve only the units,
// and the merge may raise ERecusa, in which case nothing is returned.
TOperacaoImobiliariaNFSe LerOperacaoImobiliaria(const ILinhaRPS& ARPS, const ILinhasRPS& AUnidades,
                                                const ILinhasRPS& AAjustes) {
    TOperacaoImobiliariaNFSe o;
    o.Municipio = InteiroDaLinha(ARPS, QStringLiteral("NFSE_IMOV_MUNICIPIO"));
    o.Copropriedade = MoedaDaLinha(ARPS, QStringLiteral("NFSE_IMOV_P_COPROP"));
    o.ValorTotal = MoedaDaLinha(ARPS, QStringLiteral("NFSE_IMOV_VALOR_TOTAL"));
    o.DescontoIncondicionadoTotal = MoedaDaLinha(ARPS, QStringLiteral("NFSE_IMOV_DESC_INCOND"));
    o.DescontoCondicionadoTotal = MoedaDaLinha(ARPS, QStringLiteral("NFSE_IMOV_DESC_COND"));
    o.Vencimento = DataHoraDaLinha(ARPS, QStringLiteral("NFSE_IMOV_VENCIMENTO"));
    o.Unidades = LerUnidades(AUnidades, AAjustes);
    return o;
}

TOperacaoImobiliariaNFSe CarregarOperacaoImobiliaria(platform::db::Connection& AConexao,
                                                     const ILinhaRPS& ARPS) {
    // The key comes from the row itself, so ARPS must carry ID_RPS besides the NFSE_IMOV_ columns.
    const int rps = InteiroDaLinha(ARPS, QStringLiteral("ID_RPS"));
    const TLinhasMemoriaRPS unidades = Filhas(AConexao, kUnidades, rps);
    const TLinhasMemoriaRPS ajustes = Filhas(AConexao, kAjustes, rps);
    return LerOperacaoImobiliaria(ARPS, unidades, ajustes);
}

std::vector<TParcelaCondominialDPS> LerParcelasCondominiais(const ILinhasRPS& ALinhas,
                                                            int ACobranca) {
    std::vector<TParcelaCondominialDPS> parcelas;
    for (int i = 0; i < ALinhas.Quantidade(); ++i) {
        const TLinhaDoConjuntoRPS linha(ALinhas, i);
        // With charge 0 the test ends before ID_COBRANCA is read. That matters for the discounts,
        // whose query does not select that column.
        if (ACobranca == 0 || InteiroDaLinha(linha, QStringLiteral("ID_COBRANCA")) == ACobranca)
            parcelas.push_back(LerParcela(linha));
    }
    return parcelas;
}

TDadosCondominioDPS LerCondominio(const ILinhaRPS& ARPS, const ILinhasRPS& ACobrancas,
                                  const ILinhasRPS& ADetalhes, const ILinhasRPS& ADescontos,
                                  const ILinhasRPS& AUnidades, const ILinhasRPS& AAjustes) {
    TDadosCondominioDPS c;
    // Goes through the same merge as the real-estate operation, so an adjustment without its unit
    // also stops the reading of a condominium.
    c.Unidades = LerUnidades(AUnidades, AAjustes);
    c.MunicipioImovel = InteiroDaLinha(ARPS, QStringLiteral("NFSE_IMOV_MUNICIPIO"));
    c.Vencimento = DataHoraDaLinha(ARPS, QStringLiteral("NFSE_COND_VENCIMENTO"));
    // Discounts belong to the RPS and not to a charge, so 0 asks for all of them.
    c.Descontos = LerParcelasCondominiais(ADescontos, 0);
    for (int i = 0; i < ACobrancas.Quantidade(); ++i) {
        const TLinhaDoConjuntoRPS linha(ACobrancas, i);
        TCobrancaCondominialDPS cobranca;
        cobranca.Parcela = LerParcela(linha);
        // Only the details of this charge, also for a charge numbered 0.
        const int id = InteiroDaLinha(linha, QStringLiteral("ID_COBRANCA"));
        // Goes through the whole detail set for each charge, so details need not be grouped by
        // charge. Their order within a charge is the order of the rows. LerParcelasCondominiais is
        // not used here because it would give charge 0 the details of every charge. A detail whose
        // charge is not in the set is left out without a refusal.
        for (int j = 0; j < ADetalhes.Quantidade(); ++j) {
            const TLinhaDoConjuntoRPS detalhe(ADetalhes, j);
            if (InteiroDaLinha(detalhe, QStringLiteral("ID_COBRANCA")) == id)
                cobranca.Detalhes.push_back(LerParcela(detalhe));
        }
        c.Cobrancas.push_back(std::move(cobranca));
    }
    return c;
}

// Runs five queries one after another with the same ID_RPS. The sets all fit the same parameter
// type, so their order in the last call has to follow the parameters of LerCondominio: a swap
// would still compile.
TDadosCondominioDPS CarregarCondominio(platform::db::Connection& AConexao, const ILinhaRPS& ARPS) {
    const int rps = InteiroDaLinha(ARPS, QStringLiteral("ID_RPS"));
    const TLinhasMemoriaRPS cobrancas =
        Filhas(AConexao,
               QStringLiteral("select ID_COBRANCA, TIPO, DESCRICAO, VALOR from "
                              "TB_RPS_COND_COBRANCA where ID_RPS = :ID_RPS order by ID_COBRANCA"),
               rps);
    const TLinhasMemoriaRPS detalhes =
        Filhas(AConexao,
               QStringLiteral("select ID_COBRANCA, ID_DETALHE, TIPO, DESCRICAO, VALOR from "
                              "TB_RPS_COND_DETALHE where ID_RPS = :ID_RPS order by ID_COBRANCA, "
                              "ID_DETALHE"),
               rps);
    const TLinhasMemoriaRPS descontos =
        Filhas(AConexao,
               QStringLiteral("select ID_DESCONTO, TIPO, DESCRICAO, VALOR from "
                              "TB_RPS_COND_DESCONTO where ID_RPS = :ID_RPS order by ID_DESCONTO"),
               rps);
    const TLinhasMemoriaRPS unidades = Filhas(AConexao, kUnidades, rps);
    const TLinhasMemoriaRPS ajustes = Filhas(AConexao, kAjustes, rps);
    return LerCondominio(ARPS, cobrancas, detalhes, descontos, unidades, ajustes);
}

}  // namespace nfse
