/*
 * Turns one stored RPS into a filled document inside the NFS-e component and raises a refusal at
 * the first check that fails. Preparar copies the header, the service lines and the adjustment
 * documents into memory rows, closing each query before it goes on, then checks provider, taker
 * and values before it touches the component. It next clears the component's documents, adds a new
 * one and fills it group by group. Some checks sit between those groups because they need data
 * read late, so the document is fit for use only when Preparar returns normally. Columns are read
 * by name through small local helpers, and the constructor's arguments are checked while its
 * members are initialised.
 */
#include "nfse/emission/store/preparador_emissao.h"

#include <QDateTime>

#include "dfe/codes/core/conversao.h"
#include "framework/startup/core/app_info.h"
#include "nfse/emission/core/servico_dps.h"
#include "nfse/emission/core/transmissor_nfse.h"
#include "nfse/emission/store/federal_rps.h"
#include "nfse/library/component/core/fx_nfsex.h"
#include "nfse/library/component/core/notas_fiscais.h"
#include "nfse/library/model/core/conversao_nfse.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/rps/core/calculo_nfse.h"
#include "nfse/rps/core/destinatario_rtc.h"
#include "nfse/rps/core/documentos_ajuste.h"
#include "nfse/rps/core/validacao_itens_nfse.h"
#include "nfse/rps/store/leitura_grupos_rps.h"
#include "nfse/rps/store/leitura_rps.h"
#include "nfse/rps/store/linha_rps_banco.h"
#include "platform/base/excecoes.h"
#include "platform/base/ini_file.h"
#include "platform/base/recusa.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/fxutil/validadores_cadastro.h"
#include "platform/os/program_info.h"
#include "tax/rtc/core/calculo_rtc.h"

namespace nfse {

namespace lib = library;
using platform::base::Currency;

namespace {

// The taker's columns come back under CLI_ aliases and the recipient indicator as
// IND_DEST_CABECALHO, and the checks below ask for them by those names. The same row is also
// handed whole to the readers of the event, the real-estate operation, the condominium and the
// separate recipient, so look at those too before dropping or renaming a column.
const QString kCabecalho = QStringLiteral(
    "select R.ID_RPS, R.DTHR_EMISSAO, R.DTHR_COMPETENCIA, R.NFSE_COD_NBS,\r\n"
    "  R.NFSE_COD_TRIB_NACIONAL, R.NFSE_COD_TRIB_MUNICIPIO,\r\n"
    "  R.NFSE_EVT_NOME, R.NFSE_EVT_INICIO, R.NFSE_EVT_FIM, R.NFSE_EVT_MUNICIPIO,\r\n"
    "  R.NFSE_EVT_MUN_PRESTACAO, R.NFSE_EVT_ID, R.NFSE_EVT_CEP, R.NFSE_EVT_LOGRADOURO,\r\n"
    "  R.NFSE_EVT_NUMERO, R.NFSE_EVT_COMPLEMENTO, R.NFSE_EVT_BAIRRO, R.NFSE_EVT_CIDADE_EXT,\r\n"
    "  R.NFSE_EVT_REGIAO_EXT,\r\n"
    "  R.NFSE_COMEX_MODO, R.NFSE_COMEX_VINCULO, R.NFSE_COMEX_MOEDA, R.NFSE_COMEX_FATURA,\r\n"
    "  R.NFSE_COMEX_VL_FATURA, R.NFSE_COMEX_FOMENTO_P, R.NFSE_COMEX_FOMENTO_T,\r\n"
    "  R.NFSE_COMEX_MOV_TEMP, R.NFSE_COMEX_DUIMP, R.NFSE_COMEX_DUE, R.NFSE_COMEX_MDIC,\r\n"
    "  R.NFSE_COMEX_CAMBIO, R.NFSE_COMEX_AJUSTE, R.NFSE_COMEX_EXPORTACAO,\r\n"
    "  R.NFSE_TOM_EXT_PAIS, R.NFSE_TOM_EXT_NIF, R.NFSE_TOM_EXT_NOME, R.NFSE_TOM_EXT_POSTAL,\r\n"
    "  R.NFSE_TOM_EXT_CIDADE, R.NFSE_TOM_EXT_REGIAO, R.NFSE_TOM_EXT_LOGRADOURO,\r\n"
    "  R.NFSE_TOM_EXT_NUMERO, R.NFSE_TOM_EXT_COMPLEMENTO, R.NFSE_TOM_EXT_BAIRRO,\r\n"
    "  R.NFSE_COND_VENCIMENTO,\r\n"
    "  R.NFSE_IMOV_MUNICIPIO, R.NFSE_IMOV_P_COPROP, R.NFSE_IMOV_VALOR_TOTAL,\r\n"
    "  R.NFSE_IMOV_DESC_INCOND, R.NFSE_IMOV_DESC_COND, R.NFSE_IMOV_VENCIMENTO,\r\n"
    "  R.OBSERVACOES,\r\n"
    "  R.RETISSQN_ALIQUOTA, R.RETISSQN_ORIGEM, R.RETISSQN_VLIMPOSTO, R.VLR_ALIQUOTA,\r\n"
    "  R.VLR_BSCALCULO, R.VLR_COFINS, R.VLR_CSLL, R.VLR_DEDUCOES, R.NFSE_P_AJUSTE_BC_ISSQN,\r\n"
    "  R.VLR_DESCONTO, R.VLR_DESCONTO_INCONDICIONADO, R.VLR_INSS, R.VLR_IR, R.VLR_ISS,\r\n"
    "  R.VLR_LIQUIDO, R.VLR_PIS, R.VLR_RETENCOES,\r\n"
    "  R.NFSE_IND_DEST as IND_DEST_CABECALHO,\r\n"
    "  R.DEST_CNPJCPF, R.DEST_NOME, R.DEST_ENDERECO, R.DEST_NUMERO, R.DEST_COMPLEMENTO,\r\n"
    "  R.DEST_BAIRRO, R.DEST_CEP, R.DEST_CIDADE, R.DEST_UF, R.DEST_COD_MUNICIPIO,\r\n"
    "  R.DEST_TELEFONE, R.DEST_EMAIL,\r\n"
    "  R.NFSE_TOMADOR_CNPJCPF as CLI_CNPJCPF, R.NFSE_TOMADOR_NOME as CLI_RAZAOSOCIAL,\r\n"
    "  R.NFSE_TOMADOR_ENDERECO as CLI_ENDERECO, R.NFSE_TOMADOR_NUMERO as CLI_ENDNUMERO,\r\n"
    "  R.NFSE_TOMADOR_COMPLEMENTO as CLI_ENDCOMPLEMENTO,\r\n"
    "  R.NFSE_TOMADOR_BAIRRO as CLI_ENDBAIRRO, R.NFSE_TOMADOR_CEP as CLI_ENDCEP,\r\n"
    "  R.NFSE_TOMADOR_EMAIL as CLI_EMAIL, R.NFSE_TOMADOR_CIDADE as CLI_ENDCIDADE,\r\n"
    "  R.NFSE_TOMADOR_UF as CLI_ENDUF, R.NFSE_TOMADOR_COD_MUNICIPIO as CLI_CIDADE_IBGE\r\n"
    "from TB_RPS R\r\n"
    "where R.ID_RPS = :ID_RPS");

const QString kContarItens =
    QStringLiteral("select count(*) from TB_RPS_ITENS where ID_RPS = :ID_RPS");

// The left join keeps a line whose product no longer exists: its PROD_IDPRODUTO comes back null,
// which step 5 turns into ProdutoValido = false. An inner join would drop such a line silently.
// The order by fixes the order in which the services reach the document, whatever order they were
// inserted in.
const QString kItens = QStringLiteral(
    "select I.ID_RPS, I.ID_RPS_ITENS, I.ID_PRODUTO, I.VALOR_SERVICO, I.NFSE_BEM_NCM,\r\n"
    "  I.NFSE_BEM_DESCRICAO, I.NFSE_BEM_QUANTIDADE, P.PROD_DESCRICAO, P.PROD_IDPRODUTO\r\n"
    "from TB_RPS_ITENS I\r\n"
    "left join TBPRODUTO P on P.PROD_IDPRODUTO = I.ID_PRODUTO\r\n"
    "where I.ID_RPS = :ID_RPS\r\n"
    "order by I.ID_RPS_ITENS");

// Ordered by document so that the same RPS gives its adjustments in the same order on each
// preparation.
const QString kDocumentos = QStringLiteral(
    "select ID_RPS, ID_DOCUMENTO, CODIGO_AJUSTE, DESCRICAO_AJUSTE, VALOR_DOCUMENTO,\r\n"
    "  VALOR_APLICADO, EMISSAO, COMPETENCIA, ORIGEM, TIPO_CHAVE, DESCRICAO_CHAVE, CHAVE_DFE,\r\n"
    "  MUNICIPIO_DOCUMENTO, NUMERO_DOCUMENTO, DESCRICAO_DOCUMENTO, DOCUMENTO_FORNECEDOR,\r\n"
    "  NIF_FORNECEDOR, NOME_FORNECEDOR\r\n"
    "from TB_RPS_DOC_AJUSTE\r\n"
    "where ID_RPS = :ID_RPS\r\n"
    "order by ID_DOCUMENTO");

// The null test on the CST makes an RPS whose IBS/CBS data was never calculated look like a
// missing row, so step 11 needs just one Eof check for both cases.
const QString kRTC = QStringLiteral(
    "select NFSE_CCLASSTRIB, NFSE_CST_IBSCBS, NFSE_CINDOP, NFSE_IND_FINAL, NFSE_P_DIF_IBSUF,\r\n"
    "  NFSE_P_DIF_IBSMUN, NFSE_P_DIF_CBS\r\n"
    "from TB_RPS\r\n"
    "where ID_RPS = :ID_RPS and NFSE_CST_IBSCBS is not null");

// Being noreturn, it lets a check stand as a plain if: the code after it may rely on the tested
// condition being false.
[[noreturn]] void Recusar(const QString& mensagem) {
    throw platform::base::ERecusa(mensagem);
}

// Gives the column's text as it is read, blanks included; used where the text goes into the
// document or to the validation untouched.
QString T(const ILinhaRPS& l, const char* coluna) {
    return TextoDaLinha(l, QString::fromLatin1(coluna));
}
// Trimmed form, for codes that are compared and for required fields, so that a field holding just
// blanks counts as empty.
QString Tt(const ILinhaRPS& l, const char* coluna) {
    return T(l, coluna).trimmed();
}
// Money and percentages both go through Currency, never through a floating-point value here.
Currency V(const ILinhaRPS& l, const char* coluna) {
    return MoedaDaLinha(l, QString::fromLatin1(coluna));
}
// Text that is empty or is not a whole number gives 0, since toInt returns 0 on failure. That is
// why the callers test codes with "< 1" or "<= 0" instead of looking for null.
int I(const ILinhaRPS& l, const char* coluna) {
    return Tt(l, coluna).toInt();
}

// Expects the document without punctuation. The empty case is settled first, so an absent document
// is invalid whatever the validator makes of an empty string.
bool DocumentoValido(const QString& documento) {
    return !documento.isEmpty() && platform::fxutil::DocumentoCPFCNPJValido(documento);
}

}  // namespace

// Reads config.ini anew on each call. As the default argument of the constructor it runs for each
// preparer built without an explicit series. The text is returned unchecked; its format and range
// are judged by SerieDPS during Preparar.
QString SerieDPSHomologacaoConfigurada() {
    const platform::base::TIniFile ini(platform::os::ProgramFolder() +
                                       QStringLiteral("config.ini"));
    return ini.ReadString(QStringLiteral("NFSE"), QStringLiteral("SerieDPSHomologacao"),
                          QStringLiteral("900"));
}

namespace {

// Returns a reference so that the constructor can bind a reference member straight from the
// pointer; the throw comes before the pointer is dereferenced.
lib::TFxNFSeX& ComponenteInformado(lib::TFxNFSeX* fx) {
    if (!fx)
        throw platform::base::EArgumentNilException(
            QStringLiteral("O componente Fx NFSe nao foi informado."));
    return *fx;
}

platform::db::Connection& ConexaoInformada(lib::TFxNFSeX*, platform::db::Connection* c) {
    if (!c)
        throw platform::base::EArgumentNilException(
            QStringLiteral("O banco de dados da NFSe nao foi informado."));
    return *c;
}

// Zero and negative keys stop here, before any query runs: 0 raises, 1 is the lowest key accepted.
std::int32_t RpsInformado(std::int32_t rps) {
    if (rps < 1)
        throw platform::base::EArgumentOutOfRangeException(
            QStringLiteral("O numero da RPS deve ser maior que zero."));
    return rps;
}

}  // namespace

// Members are initialised in the order of their declaration, so when several arguments are wrong
// the component is reported first, then the connection, then the key. The component and the
// connection are kept as references and must outlive this object; the provider data and the two
// texts are copied.
TPreparadorEmissaoNFSe::TPreparadorEmissaoNFSe(lib::TFxNFSeX* AFx,
                                               platform::db::Connection* AConexao,
                                               std::int32_t ARps,
                                               const TDadosPrestadorNFSe& ADadosPrestador,
                                               const QString& AEnderecoProducaoV2,
                                               const QString& ASerieDPSHomologacao)
    : FFx(ComponenteInformado(AFx)),
      FConexao(ConexaoInformada(AFx, AConexao)),
      FRps(RpsInformado(ARps)),
      FDadosPrestador(ADadosPrestador),
      FEnderecoProducaoV2(AEnderecoProducaoV2),
      FSerieDPSHomologacao(ASerieDPSHomologacao) {}

// Runs the numbered steps in a fixed order, and that order decides which message the user sees
// when an RPS has several problems. Steps 1 to 5 leave the component alone, so a refusal there
// keeps the documents it already held; from step 6 on those are gone. It may be called again for
// the same RPS, as it starts from a cleared list each time.
void TPreparadorEmissaoNFSe::Preparar() {
    const QString rps = QString::number(FRps);
    const TDadosPrestadorNFSe& p = FDadosPrestador;

    // 1. The RPS and its lines.
    platform::db::Query consulta(FConexao);
    consulta.Open(kCabecalho, {FRps});
    if (consulta.Eof())
        Recusar(QStringLiteral("RPS %1 nao encontrada para emissao.").arg(rps));
    // The row is copied out before the query closes; h below is built over this copy, which
    // therefore stays in scope for the whole method.
    const TLinhasMemoriaRPS cabecalhos = LinhasDaConsulta(consulta);
    consulta.Close();
    const TLinhaDoConjuntoRPS h(cabecalhos, 0);
    const int esperados = FConexao.ExecScalar(kContarItens, {FRps}).toInt();
    platform::db::Query itensConsulta(FConexao);
    itensConsulta.Open(kItens, {FRps});
    const TLinhasMemoriaRPS itens = LinhasDaConsulta(itensConsulta);
    itensConsulta.Close();
    if (itens.Quantidade() > esperados)
        Recusar(QStringLiteral("Nao foi possivel carregar todos os servicos do RPS %1.").arg(rps));

    // The trimmed code drives the decisions below: incidence of ISSQN, the table lookup, the
    // "1705" prefix, real estate and the condominium.
    const QString codigo = Tt(h, "NFSE_COD_TRIB_NACIONAL");
    const bool temISSQN = !CodigoSemIncidenciaISSQN(codigo);
    // Whether technical note 009 v1.02 applies, judged from the component's settings and the v2
    // address. It is required for exports, and it switches on the operation indicator check, the
    // event group, the adjusted ISSQN base and the "1705" rule for the city of incidence.
    const bool nt = SuportaNT009v102(&FFx, FEnderecoProducaoV2);
    const bool producao =
        FFx.Configuracoes().WebServices().Ambiente == dfe::TFxTipoAmbiente::taProducao;
    // Just an exact "S" marks an export; an empty or different value takes the domestic path. The
    // flag then picks between two sets of taker checks, taker fields, tax classification rules and
    // places of service.
    const bool exportacao = Tt(h, "NFSE_COMEX_EXPORTACAO") == QLatin1String("S");

    // 2-3. The adjustment documents.
    platform::db::Query docsConsulta(FConexao);
    docsConsulta.Open(kDocumentos, {FRps});
    const TLinhasMemoriaRPS linhasDocs = LinhasDaConsulta(docsConsulta);
    docsConsulta.Close();
    const std::vector<TDocumentoAjusteNFSe> documentos = LerDocumentosAjuste(linhasDocs);
    // Checked before provider and taker, so an adjustment that cannot be issued is reported ahead
    // of registration errors. Code 105 is refused outright; a code that reduces only the ISSQN
    // base is refused when the service code has no incidence of that tax, as there would be no
    // base to reduce.
    for (const TDocumentoAjusteNFSe& d : documentos) {
        if (d.CodigoAjuste.trimmed() == QLatin1String("105"))
            Recusar(
                QStringLiteral("A emissao com glosa de servicos de saude exige apuracao "
                               "especifica de ISSQN."));
        if (CodigoAjusteSomenteISSQN(d.CodigoAjuste) && !temISSQN)
            Recusar(
                QStringLiteral("A operacao sem incidencia de ISSQN nao admite deducao "
                               "exclusiva desse imposto."));
    }

    // 4. Provider and taker.
    if (!DocumentoValido(DocumentoSemPontuacao(p.CNPJ.trimmed())))
        Recusar(
            QStringLiteral("  O CNPJ do prestador esta ausente ou invalido.\r\n  Corrija em "
                           "Cadastros > Empresa."));
    if (p.RazaoSocial.trimmed().isEmpty())
        Recusar(QStringLiteral(
            "  A razao social do prestador esta vazia.\r\n  Corrija em Cadastros > Empresa."));
    // Zero means that the city was not found for the provider. Past this point the code is used as
    // the provider's municipality, as the city compared with the taker's and, for exports, as the
    // place of incidence.
    if (p.CodigoMunicipio < 1)
        Recusar(
            QStringLiteral("  O municipio IBGE do prestador nao foi localizado.\r\n  Confira "
                           "cidade e UF em Cadastros > Empresa."));
    if (p.CodigoUF < 1)
        Recusar(
            QStringLiteral("  A UF IBGE do prestador nao foi localizada.\r\n  Confira o "
                           "estado em Cadastros > Empresa."));
    // Punctuation goes first, so a field such as " ./- " becomes empty and gets the "inform the
    // document" message, not the one for an invalid document.
    const QString documentoTomador = DocumentoSemPontuacao(T(h, "CLI_CNPJCPF"));
    const int cidadeTomador = I(h, "CLI_CIDADE_IBGE");
    const int paisExterior = I(h, "NFSE_TOM_EXT_PAIS");
    // An export is checked on the foreign columns alone: the CPF/CNPJ, the city code and the
    // Brazilian address are not required of it.
    if (exportacao) {
        if (!nt)
            Recusar(QStringLiteral(
                "A exportacao de servicos exige a DPS nacional v1.02 configurada no Fx."));
        // 1058 is the country code this method writes together with "BRASIL" for domestic takers,
        // so an export to it is refused like a missing country. A missing currency reads as 0 and
        // fails here too.
        if (paisExterior <= 0 || paisExterior == 1058 || I(h, "NFSE_COMEX_MOEDA") <= 0)
            Recusar(QStringLiteral(
                "Informe o pais estrangeiro do tomador e a moeda em comercio exterior."));
        // The complement is left out of this list, so a foreign address without one passes.
        for (const char* c :
             {"NFSE_TOM_EXT_NIF", "NFSE_TOM_EXT_NOME", "NFSE_TOM_EXT_POSTAL", "NFSE_TOM_EXT_CIDADE",
              "NFSE_TOM_EXT_REGIAO", "NFSE_TOM_EXT_LOGRADOURO", "NFSE_TOM_EXT_NUMERO",
              "NFSE_TOM_EXT_BAIRRO"})
            if (Tt(h, c).isEmpty())
                Recusar(QStringLiteral(
                    "Preencha o NIF, o nome e o endereco completo do tomador no exterior."));
    } else {
        // Emptiness is tested before validity because DocumentoValido is false for both, and the
        // two cases need different messages.
        if (documentoTomador.isEmpty())
            Recusar(QStringLiteral("Informe o CPF/CNPJ do tomador do RPS %1 antes de enviar.")
                        .arg(rps));
        if (!DocumentoValido(documentoTomador))
            Recusar(QStringLiteral("  O CPF/CNPJ do tomador do RPS %1 esta invalido.\r\n  Corrija "
                                   "o cadastro do cliente.")
                        .arg(rps));
        if (Tt(h, "CLI_RAZAOSOCIAL").isEmpty())
            Recusar(QStringLiteral("  O nome/razao social do tomador do RPS %1 esta vazio.\r\n  "
                                   "Corrija o cadastro do cliente.")
                        .arg(rps));
        if (cidadeTomador < 1)
            Recusar(QStringLiteral("  O municipio IBGE do tomador nao foi localizado no RPS "
                                   "%1.\r\n  Corrija cidade e UF no cadastro do cliente.")
                        .arg(rps));
        // Complement and mail are not in the list and may be empty.
        for (const char* c : {"CLI_ENDERECO", "CLI_ENDNUMERO", "CLI_ENDBAIRRO", "CLI_ENDCIDADE",
                              "CLI_ENDUF", "CLI_ENDCEP"})
            if (Tt(h, c).isEmpty())
                Recusar(QStringLiteral("  O endereco do tomador no RPS %1 esta incompleto.\r\n  "
                                       "Preencha logradouro, numero, bairro, cidade, UF e CEP no "
                                       "cadastro\r\n  do cliente.")
                            .arg(rps));
    }

    // 5. The service lines.
    TDadosValidacaoItensNFSe validacao;
    validacao.NumeroRPS = FRps;
    validacao.CodigoTributacaoNacional = T(h, "NFSE_COD_TRIB_NACIONAL");
    validacao.CodigoNBS = T(h, "NFSE_COD_NBS");
    // Both lookups run here, on this connection, and just their outcome is passed on;
    // ValidarItensNFSe receives no connection.
    validacao.CodigoNacionalValido = CodigoNacionalCadastrado(FConexao, codigo);
    validacao.CodigoNBSValido = CodigoNBSCadastrado(FConexao, validacao.CodigoNBS);
    validacao.UsaLeiaute102 = nt;
    // Line numbers, product and goods data travel with each value so that the validation can judge
    // a line by itself as well as the note as a whole.
    for (int i = 0; i < itens.Quantidade(); ++i) {
        const TLinhaDoConjuntoRPS l(itens, i);
        TItemValidacaoServicoNFSe item;
        item.NumeroItem = I(l, "ID_RPS_ITENS");
        item.CodigoProduto = I(l, "ID_PRODUTO");
        item.DescricaoProduto = T(l, "PROD_DESCRICAO");
        // Null here means that the left join found no product for the line.
        item.ProdutoValido = !l.Valor(QStringLiteral("PROD_IDPRODUTO")).isNull();
        item.ValorServico = V(l, "VALOR_SERVICO");
        item.BemLocado = {T(l, "NFSE_BEM_NCM"), T(l, "NFSE_BEM_DESCRICAO"),
                          I(l, "NFSE_BEM_QUANTIDADE")};
        validacao.Itens.push_back(item);
    }
    // A reference into validacao, not a copy: what is set here is what ValidarItensNFSe receives,
    // and steps 12 and 13 take rates, discounts and withholdings from the same place, so the
    // values filled into the document are the validated ones.
    TEntradaCalculoNFSe& calculo = validacao.Calculo;
    calculo.ValorDeducoes = V(h, "VLR_DEDUCOES");
    calculo.PercentualAjusteBaseISSQN = V(h, "NFSE_P_AJUSTE_BC_ISSQN");
    // Without incidence of ISSQN the documentary adjustment keeps its initial value. Documents
    // that reduce that tax alone have already been refused in this case, so here the remaining
    // ones are simply not counted against ISSQN.
    if (temISSQN)
        calculo.AjusteDocumentalISSQN = SomarDocumentosAjuste(documentos, true).ISSQN;
    calculo.DescontoIncondicionado = V(h, "VLR_DESCONTO_INCONDICIONADO");
    calculo.DescontoCondicionado = V(h, "VLR_DESCONTO");
    calculo.AliquotaISS = V(h, "VLR_ALIQUOTA");
    // An empty origin reads as 0 and means not withheld; any positive origin, such as 1, means
    // withheld.
    calculo.ISSRetido = I(h, "RETISSQN_ORIGEM") > 0;
    calculo.AliquotaISSRetido = V(h, "RETISSQN_ALIQUOTA");
    calculo.RetencaoPIS = V(h, "VLR_PIS");
    calculo.RetencaoCOFINS = V(h, "VLR_COFINS");
    calculo.RetencaoIR = V(h, "VLR_IR");
    calculo.RetencaoCSLL = V(h, "VLR_CSLL");
    calculo.RetencaoINSS = V(h, "VLR_INSS");
    // The totals as the RPS stores them, filled by position: base, net value, ISS, ISS withheld.
    // They are handed over beside the inputs of the calculation so that both can be judged
    // together.
    validacao.TotaisGravados = {V(h, "VLR_BSCALCULO"), V(h, "VLR_LIQUIDO"), V(h, "VLR_ISS"),
                                V(h, "RETISSQN_VLIMPOSTO")};
    // Must stay after the last assignment to calculo and before the component is cleared in step
    // 6.
    ValidarItensNFSe(validacao);

    // 6. One new document.
    FFx.NotasFiscais().Clear();
    // A reference to the document inside the component, filled in place by the rest of the method.
    // Clearing the list again further down would leave it dangling.
    lib::TNFSe& n = FFx.NotasFiscais().New().NFSe();

    // 7. The own PIS/COFINS.
    TDadosFederaisNFSe federais;
    // A missing record is refused and not read as zero: the user has to store the provider's own
    // PIS/Cofins debits, even when they are zero.
    if (!LerDadosFederaisRPS(FConexao, FRps, federais))
        Recusar(QStringLiteral("  Os debitos proprios de PIS/Cofins do RPS %1 nao foram "
                               "gravados.\r\n  Abra o RPS > aba Reforma Tributaria, informe os "
                               "valores ou zero e grave.")
                    .arg(rps));

    // 8. Identification.
    n.RegRec = p.MEI ? lib::TRegRec::regMEI : lib::TRegRec::regSimplesNacional;
    // Neither this value nor the non-MEI value above depends on OptanteSimplesNacional: an
    // ordinary provider gets the same two. Its regime is told apart by OptanteSN further down.
    n.FrmRec = lib::TFrmRec::frmSimplesNacional;
    n.verAplic = framework::VersaoAplicativo();
    // Five pairs of digits, from year to minute, followed by three digits of milliseconds: 13
    // digits in all.
    n.NumeroLote = QDateTime::currentDateTime().toString(QStringLiteral("yyMMddHHmmzzz"));
    n.IdentificacaoRps.Numero = rps;
    // In production the configured series is ignored and "1" is used. In homologation the text is
    // trimmed and must be digits within 1 to 49999, otherwise SerieDPS raises its own refusal.
    n.IdentificacaoRps.Serie = SerieDPS(producao, FSerieDPSHomologacao);
    n.IdentificacaoRps.Tipo = lib::TTipoRPS::trRPS;
    // The null test comes before the conversion, so a missing date gets its own message and never
    // reaches the document as some default date.
    if (h.Valor(QStringLiteral("DTHR_EMISSAO")).isNull())
        Recusar(
            QStringLiteral("  Data de emissao ausente.\r\n  Abra o RPS, informe Emissao na "
                           "aba Dados da Nota Fiscal, clique em\r\n  Confirmar e tente emitir "
                           "novamente."));
    n.DataEmissao = DataHoraDaLinha(h, QStringLiteral("DTHR_EMISSAO"));
    if (h.Valor(QStringLiteral("DTHR_COMPETENCIA")).isNull())
        Recusar(QStringLiteral("Informe a competencia no RPS antes de emitir."));
    // Step 11 looks up the operation indicator by this date, so it has to be set before that step.
    n.Competencia = DataHoraDaLinha(h, QStringLiteral("DTHR_COMPETENCIA"));
    n.DataEmissaoRps = n.DataEmissao;
    n.IncentivadorCultural = lib::TnfseSimNao::snNao;
    // Compares city codes. For an export the taker's city is not checked, so a missing one is 0,
    // which never equals the provider's code and selects the codes for a different city.
    const bool mesmaCidade = cidadeTomador == p.CodigoMunicipio;
    n.RegimeEspecialTributacao = lib::TnfseRegimeEspecialTributacao::retNenhum;
    // The MEI flag counts for OptanteSN just inside this branch, so an MEI provider must arrive
    // with both flags set; with MEI alone it would go out as not opting.
    if (p.OptanteSimplesNacional) {
        n.OptanteSimplesNacional = lib::TnfseSimNao::snSim;
        n.OptanteSN = p.MEI ? lib::TOptanteSN::osnOptanteMEI : lib::TOptanteSN::osnOptanteMEEPP;
        n.RegimeApuracaoSN = lib::TRegimeApuracaoSN::raFederaisMunicipalpeloSN;
        n.NaturezaOperacao =
            mesmaCidade ? lib::TnfseNaturezaOperacao::no69 : lib::TnfseNaturezaOperacao::no59;
    } else {
        n.OptanteSimplesNacional = lib::TnfseSimNao::snNao;
        n.OptanteSN = lib::TOptanteSN::osnNaoOptante;
        n.NaturezaOperacao =
            mesmaCidade ? lib::TnfseNaturezaOperacao::no62 : lib::TnfseNaturezaOperacao::no52;
    }
    n.Producao = producao ? lib::TnfseSimNao::snSim : lib::TnfseSimNao::snNao;

    // 9. Provider.
    n.Prestador.IdentificacaoPrestador.CpfCnpj = p.CNPJ;
    // The CNPJ above is passed on with whatever mask it has in the registration; the DPS sent
    // carries its digits alone.
    n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = p.InscricaoMunicipal;
    n.Prestador.IdentificacaoPrestador.InscricaoEstadual = p.InscricaoEstadual;
    n.Prestador.Endereco.CodigoMunicipio = QString::number(p.CodigoMunicipio);
    n.Prestador.RazaoSocial = p.RazaoSocial;
    n.Prestador.cUF = p.CodigoUF;
    n.Prestador.Contato.Telefone = p.Telefone;
    n.Prestador.Contato.Email = p.Email;

    // 10. Taker: the copy kept in the RPS, never written back.
    lib::TDadosTomador& t = n.Tomador;
    t.AtualizaTomador = lib::TnfseSimNao::snNao;
    if (!exportacao) {
        t.TomadorExterior = lib::TnfseSimNao::snNao;
        // Step 4 has already refused a domestic note without a taker document, so this holds for
        // the notes that get here.
        if (!T(h, "CLI_CNPJCPF").trimmed().isEmpty()) {
            t.IdentificacaoTomador.CpfCnpj = documentoTomador;
            // The header query brings neither a municipal registration nor a phone for the taker,
            // so both are cleared and stay out of the document.
            t.IdentificacaoTomador.InscricaoMunicipal.clear();
            t.RazaoSocial = T(h, "CLI_RAZAOSOCIAL");
            t.Endereco.Endereco = T(h, "CLI_ENDERECO");
            t.Endereco.Numero = T(h, "CLI_ENDNUMERO");
            t.Endereco.Complemento = T(h, "CLI_ENDCOMPLEMENTO");
            t.Endereco.Bairro = T(h, "CLI_ENDBAIRRO");
            t.Endereco.xMunicipio = T(h, "CLI_ENDCIDADE");
            t.Endereco.CodigoMunicipio = QString::number(cidadeTomador);
            t.Endereco.UF = T(h, "CLI_ENDUF");
            t.Endereco.CodigoPais = 1058;
            t.Endereco.CEP = T(h, "CLI_ENDCEP");
            t.Endereco.xPais = QStringLiteral("BRASIL");
            t.Contato.Telefone.clear();
            t.Contato.Email = T(h, "CLI_EMAIL");
        }
    } else {
        // A foreign taker is identified by the NIF and no CpfCnpj is set; region and postal code
        // go into the fields that hold UF and CEP for a domestic one.
        t.TomadorExterior = lib::TnfseSimNao::snSim;
        t.IdentificacaoTomador.Nif = Tt(h, "NFSE_TOM_EXT_NIF");
        t.RazaoSocial = Tt(h, "NFSE_TOM_EXT_NOME");
        t.Endereco.CodigoPais = paisExterior;
        t.Endereco.CEP = Tt(h, "NFSE_TOM_EXT_POSTAL");
        t.Endereco.xMunicipio = Tt(h, "NFSE_TOM_EXT_CIDADE");
        t.Endereco.UF = Tt(h, "NFSE_TOM_EXT_REGIAO");
        t.Endereco.Endereco = Tt(h, "NFSE_TOM_EXT_LOGRADOURO");
        t.Endereco.Numero = Tt(h, "NFSE_TOM_EXT_NUMERO");
        t.Endereco.Complemento = Tt(h, "NFSE_TOM_EXT_COMPLEMENTO");
        t.Endereco.Bairro = Tt(h, "NFSE_TOM_EXT_BAIRRO");
    }

    // 11. IBS/CBS.
    platform::db::Query rtcConsulta(FConexao);
    rtcConsulta.Open(kRTC, {FRps});
    if (rtcConsulta.Eof())
        Recusar(QStringLiteral("  Emissao bloqueada: o RPS %1 nao tem os dados RTC calculados no "
                               "cabecalho.\r\n  Abra e salve o RPS antes de emitir.")
                    .arg(rps));
    const TLinhasMemoriaRPS linhasRTC = LinhasDaConsulta(rtcConsulta);
    rtcConsulta.Close();
    const TLinhaDoConjuntoRPS r(linhasRTC, 0);
    // Taken from the header row under its alias, not from the RTC row, whose query does not select
    // it.
    const QString indicadorDestino = Tt(h, "IND_DEST_CABECALHO");
    // The two accepted values are "0", recipient equal to the taker, and "1", separate recipient.
    // Anything else, an empty field included, stops before the conversion to the enumeration
    // below.
    if (indicadorDestino != QLatin1String("0") && indicadorDestino != QLatin1String("1"))
        Recusar(QStringLiteral("O indicador de destinatario da nota e invalido."));
    // Not const, because an export empties it after the checks.
    QString indicadorOperacao = Tt(r, "NFSE_CINDOP");
    const QString classificacao = Tt(r, "NFSE_CCLASSTRIB");
    const QString cst = Tt(r, "NFSE_CST_IBSCBS");
    if (!exportacao) {
        // The indicator is looked up as of the competence date, and just under the technical note;
        // without the note it goes into the document unchecked.
        if (nt && !tax::IndicadorOperacaoNFSeAceito(
                      indicadorOperacao, platform::base::TDateTimeToDateTime(n.Competencia)))
            Recusar(QStringLiteral("O indicador de operacao \"%1\" nao consta no Anexo VII "
                                   "v1.03.00 para NFS-e. Revise a regra RTC e recalcule o RPS.")
                        .arg(indicadorOperacao));
    } else {
        // An export needs one of the special 410 classifications: CST 410 with 410004 passes, CST
        // 000 with 000001 is refused.
        if (!tax::ClassificacaoRTC410Especial(classificacao, cst))
            Recusar(QStringLiteral(
                "Selecione uma classificacao RTC de exportacao e grave novamente o RPS."));
        // An export goes out without an operation indicator even when the RPS has one stored.
        indicadorOperacao.clear();
    }
    lib::TIBSCBSDPS& ibs = n.IBSCBS;
    ibs.finNFSe = lib::TfinNFSe::fnfsRegular;
    ibs.indFinal = lib::StrToindFinal(Tt(r, "NFSE_IND_FINAL"));
    ibs.indDest = lib::StrToindDest(indicadorDestino);
    ibs.cIndOp = indicadorOperacao;
    ibs.valores.trib.gIBSCBS.CST = dfe::StrToCSTIBSCBS(cst);
    ibs.valores.trib.gIBSCBS.cClassTrib = classificacao;
    ibs.valores.trib.gIBSCBS.gDif.pDifUF = V(r, "NFSE_P_DIF_IBSUF");
    ibs.valores.trib.gIBSCBS.gDif.pDifMun = V(r, "NFSE_P_DIF_IBSMUN");
    ibs.valores.trib.gIBSCBS.gDif.pDifCBS = V(r, "NFSE_P_DIF_CBS");
    const bool destinatarioSeparado = indicadorDestino == QLatin1String("1");
    // Declared outside the branch because step 12 needs its document and city for the "1705" rule.
    TDadosDestinatarioRTC destinatario;
    if (destinatarioSeparado) {
        destinatario = LerDestinatarioRTC(h);
        // An empty text means valid; otherwise the text is itself the message of the refusal,
        // raised before the group is filled.
        const QString erro = ValidarDestinatarioRTC(destinatario);
        if (!erro.isEmpty())
            Recusar(erro);
        PreencherDestinatarioDPS(destinatario, ibs.dest);
    }

    // 12. The service group.
    TDadosServicoDPSNFSe s;
    s.ItemListaServico = T(h, "NFSE_COD_TRIB_NACIONAL");
    s.CodigoNBS = T(h, "NFSE_COD_NBS");
    s.CodigoTributacaoMunicipio = T(h, "NFSE_COD_TRIB_MUNICIPIO");
    // Decides where the service is provided and where the tax falls. An export keeps the foreign
    // country, leaves the municipality of the service empty and uses the provider's city for
    // incidence.
    if (exportacao) {
        s.ExportacaoServicos = true;
        s.CodigoPais = paisExterior;
        s.MunicipioIncidencia = p.CodigoMunicipio;
    } else if (!documentoTomador.isEmpty()) {
        // Domestic case: the taker's city is at once the place of the service and the place of
        // incidence. A taker in 4106902 gives that code for all three fields.
        s.CodigoPais = 1058;
        s.CodigoMunicipio = QString::number(cidadeTomador);
        s.MunicipioPrestacao = s.CodigoMunicipio;
        s.MunicipioIncidencia = cidadeTomador;
    } else {
        s.CodigoPais = 1058;
        s.CodigoMunicipio = QString::number(p.CodigoMunicipio);
        s.MunicipioPrestacao = s.CodigoMunicipio;
        s.MunicipioIncidencia = p.CodigoMunicipio;
    }
    // The recipient's city when the recipient is the taker himself or his company; both
    // documents compared as their letters and digits.
    if (nt && codigo.startsWith(QLatin1String("1705")) && destinatarioSeparado)
        s.MunicipioIncidencia =
            SelecionarPorMesmoTitular(documentoTomador, DocumentoSemPontuacao(destinatario.CNPJCPF),
                                      s.MunicipioIncidencia, destinatario.CodigoMunicipio);
    s.MEI = p.MEI;
    s.ISSRetido = calculo.ISSRetido;
    s.AliquotaISS = calculo.AliquotaISS;
    s.AliquotaISSRetido = calculo.AliquotaISSRetido;
    // Base, ISS and ISS withheld are the stored totals that step 5 received, not a fresh
    // calculation, so the document shows the figures saved in the RPS.
    s.ValorISS = V(h, "VLR_ISS");
    s.BaseCalculo = V(h, "VLR_BSCALCULO");
    s.ValorISSRetido = V(h, "RETISSQN_VLIMPOSTO");
    s.ValorIR = calculo.RetencaoIR;
    s.ValorCSLL = calculo.RetencaoCSLL;
    s.ValorINSS = calculo.RetencaoINSS;
    s.DescontoCondicionado = calculo.DescontoCondicionado;
    s.DescontoIncondicionado = calculo.DescontoIncondicionado;
    s.Deducoes = calculo.ValorDeducoes;
    s.PercentualAjusteBaseISSQN = calculo.PercentualAjusteBaseISSQN;
    // The percentage is passed in either case; this flag tells whether it is to be used, which
    // follows the technical note.
    s.UsarAjusteBaseISSQN = nt;
    s.OutrasRetencoes = V(h, "VLR_RETENCOES");
    s.ValorLiquido = V(h, "VLR_LIQUIDO");
    s.InformacoesComplementares = T(h, "OBSERVACOES");
    if (nt)
        s.Evento = LerEventoNFSe(h);
    s.DocumentosAjuste = documentos;
    // For these codes the loader gets the connection besides the header row, so it can read on the
    // same connection as the rest.
    if (CodigoOperacaoImobiliaria(codigo))
        s.OperacaoImobiliaria = CarregarOperacaoImobiliaria(FConexao, h);
    // Filled by position, so the order here has to follow the order of the members of the
    // structure. It is filled for domestic notes too, from whatever the columns hold.
    s.ComercioExterior = {
        T(h, "NFSE_COMEX_MODO"),      T(h, "NFSE_COMEX_VINCULO"),   I(h, "NFSE_COMEX_MOEDA"),
        T(h, "NFSE_COMEX_FATURA"),    V(h, "NFSE_COMEX_VL_FATURA"), T(h, "NFSE_COMEX_FOMENTO_P"),
        T(h, "NFSE_COMEX_FOMENTO_T"), T(h, "NFSE_COMEX_MOV_TEMP"),  T(h, "NFSE_COMEX_DUIMP"),
        T(h, "NFSE_COMEX_DUE"),       I(h, "NFSE_COMEX_MDIC"),      T(h, "NFSE_COMEX_CAMBIO"),
        V(h, "NFSE_COMEX_AJUSTE")};
    if (codigo == QLatin1String("990501"))
        s.Condominio = CarregarCondominio(FConexao, h);
    // Second pass over the rows already validated in step 5, with no new query, so the lines
    // issued are the lines checked.
    for (int i = 0; i < itens.Quantidade(); ++i) {
        const TLinhaDoConjuntoRPS l(itens, i);
        s.Itens.push_back(
            {QString::number(I(l, "ID_PRODUTO")),
             T(l, "PROD_DESCRICAO"),
             V(l, "VALOR_SERVICO"),
             {T(l, "NFSE_BEM_NCM"), T(l, "NFSE_BEM_DESCRICAO"), I(l, "NFSE_BEM_QUANTIDADE")}});
    }
    // Nothing set in s after this call would reach the document. The description of the service is
    // made from the lines here, in their order: 600.00 and 400.00 give two text lines, the first
    // for 600,00.
    PreencherServicoDPS(s, &n);

    // 13. Federal taxes.
    if (p.MEI && (!federais.Pis.IsZero() || !federais.Cofins.IsZero() ||
                  !calculo.RetencaoPIS.IsZero() || !calculo.RetencaoCOFINS.IsZero() ||
                  !calculo.RetencaoCSLL.IsZero() || !calculo.RetencaoIR.IsZero()))
        Recusar(
            QStringLiteral("O leiaute NFS-e do MEI nao gera tributacao federal; confira os "
                           "valores antes de emitir."));
    // For an MEI the check above guarantees that own PIS/Cofins and the PIS, Cofins, CSLL and IR
    // withholdings are zero at this point. INSS is not part of that check.
    PreencherTributacaoFederal(&n, federais, calculo.RetencaoPIS, calculo.RetencaoCOFINS,
                               calculo.RetencaoCSLL, calculo.RetencaoIR);
    lib::TtotTrib& tot = n.Servico.Valores.totTrib;
    // MEI is tested first because such a provider is also marked as opting for the Simples and
    // would otherwise take the next branch, which declares a rate.
    if (p.MEI) {
        tot.indTotTrib = lib::TindTotTrib::indNao;
        tot.pTotTribSN = Currency();
    } else if (p.OptanteSimplesNacional) {
        // The provider's rate goes out as the Simples percentage: with 6 in the provider data,
        // pTotTribSN is 6.
        tot.indTotTrib = lib::TindTotTrib::indSim;
        tot.pTotTribSN = p.AliquotaSimplesNacional;
    } else {
        // The same rate field feeds the municipal percentage here, with federal and state at zero:
        // with 6 in the provider data, pTotTribMun is 6.
        tot.indTotTrib = lib::TindTotTrib::indNao;
        tot.pTotTribFed = Currency();
        tot.pTotTribEst = Currency();
        tot.pTotTribMun = p.AliquotaSimplesNacional;
    }
}

}  // namespace nfse
