/*
 * Copies the service data of a DPS, and separately its federal taxes, into the library's TNFSe,
 * refusing inconsistent input with ERecusa. PreencherServicoDPS drives the helpers above it:
 * event, adjustment documents and foreign trade first, then codes, taxation, values and places,
 * then the service lines, whose sum the real-estate and condominium steps check. Later steps
 * overwrite fields set by earlier ones, so the order matters. UsarAjusteBaseISSQN selects between
 * two layouts, and several groups are refused or skipped without it. The TNFSe is written in
 * place, so a refusal can leave it partly filled.
 */
#include "nfse/emission/core/servico_dps.h"

#include <QStringList>

#include "nfse/library/model/core/conversao_nfse.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/rps/core/calculo_nfse.h"
#include "nfse/rps/core/condominio_nfse.h"
#include "nfse/rps/core/documentos_ajuste.h"
#include "nfse/rps/core/evento_nfse.h"
#include "nfse/rps/core/formato_nfse.h"
#include "nfse/rps/core/operacao_imobiliaria.h"
#include "nfse/rps/core/tributacao_federal.h"
#include "platform/base/excecoes.h"
#include "platform/base/recusa.h"
#include "platform/fxutil/validadores_cadastro.h"

namespace nfse {

namespace lib = library;

namespace {

// Being [[noreturn]], it lets callers go on after the check as if the refused case could not
// occur.
[[noreturn]] void Recusar(const QString& mensagem) {
    throw platform::base::ERecusa(mensagem);
}

// The letters and digits of a document, upper-cased.
QString LetrasEDigitos(const QString& texto) {
    QString r;
    // The limit of 128 drops accented letters and non-ASCII digits, which isLetterOrNumber
    // accepts. For example, "12.abc-3" becomes "12ABC3".
    for (const QChar c : texto)
        if (c.isLetterOrNumber() && c.unicode() < 128)
            r += c.toUpper();
    return r;
}

// Fills the event group only for service codes that take an event and only in the
// UsarAjusteBaseISSQN layout; otherwise the event name is left empty.
void PreencherEvento(const TDadosServicoDPSNFSe& d, lib::TNFSe& n) {
    lib::TEvento& ev = n.Servico.Evento;
    // Emptied ahead of the early returns, so a reused TNFSe does not keep the name of an earlier
    // event.
    ev.xNome.clear();
    if (!d.UsarAjusteBaseISSQN || !CodigoServicoEvento(d.ItemListaServico))
        return;
    // Validated before asking whether an event was given, so the validation also sees an empty
    // event and can refuse it.
    const QString erro = ValidarEventoNFSe(d.ItemListaServico, d.Evento);
    if (!erro.isEmpty())
        Recusar(erro);
    if (!EventoInformado(d.Evento))
        return;
    const TDadosEventoNFSe& e = d.Evento;
    ev.xNome = e.Nome.trimmed();
    ev.dtIni = e.Inicio;
    ev.dtFim = e.Fim;
    // The event's own place of provision wins over that of the DPS. With 0 in the event and "
    // 3550308 " in the DPS, `local` is 3550308; text that is not a number gives 0.
    const int local =
        e.MunicipioPrestacao > 0 ? e.MunicipioPrestacao : d.MunicipioPrestacao.trimmed().toInt();
    ev.cMun = MunicipioDoEventoDistinto(d.ItemListaServico, e.Municipio, local);
    ev.idAtvEvt = e.Identificador.trimmed();
    ev.Endereco.CEP = e.CEP.trimmed();
    ev.Endereco.Endereco = e.Logradouro.trimmed();
    ev.Endereco.Numero = e.Numero.trimmed();
    ev.Endereco.Complemento = e.Complemento.trimmed();
    ev.Endereco.Bairro = e.Bairro.trimmed();
    ev.Endereco.xMunicipio = e.CidadeExterior.trimmed();
    ev.Endereco.UF = e.RegiaoExterior.trimmed();
}

// Works in two passes: the first checks every document and the second fills the list. A refused
// document therefore leaves the list empty and not half filled.
void PreencherDocumentosAjuste(const TDadosServicoDPSNFSe& d, lib::TNFSe& n) {
    lib::TdocAjusteBCCollection& lista = n.Servico.Valores.docAjusteBC;
    lista.Clear();
    if (d.DocumentosAjuste.empty())
        return;
    if (!d.UsarAjusteBaseISSQN)
        Recusar(QStringLiteral(
            "Os documentos de ajuste de base exigem DPS nacional v1.02 em homologacao."));
    // Exactly 1000 documents pass; 1001 are refused.
    if (d.DocumentosAjuste.size() > 1000)
        Recusar(QStringLiteral("A DPS admite ate 1000 documentos de ajuste de base."));
    for (const TDocumentoAjusteNFSe& doc : d.DocumentosAjuste) {
        const QString erro = ValidarDocumentoAjuste(doc);
        if (!erro.isEmpty())
            Recusar(erro);
        // An adjustment that applies to ISSQN alone cannot stand beside a general deduction or
        // percentage, so one such document is enough to refuse the DPS when either is non-zero.
        if (CodigoAjusteSomenteISSQN(doc.CodigoAjuste) &&
            (!d.Deducoes.IsZero() || !d.PercentualAjusteBaseISSQN.IsZero()))
            Recusar(
                QStringLiteral("O ajuste exclusivo de ISSQN por documento nao pode ser "
                               "combinado com ajuste padrao por valor ou percentual."));
        // Checked without punctuation, in the same form the second pass stores. An empty document
        // is let through here, as the supplier may be identified otherwise, for example by NIF.
        const QString fornecedor = LetrasEDigitos(doc.DocumentoFornecedor);
        if (!fornecedor.isEmpty() && !platform::fxutil::DocumentoCPFCNPJValido(fornecedor))
            Recusar(QStringLiteral("O CPF/CNPJ do fornecedor do documento de ajuste e invalido."));
    }
    for (const TDocumentoAjusteNFSe& doc : d.DocumentosAjuste) {
        lib::TdocAjusteBCCollectionItem& item = lista.New();
        item.tpAjusteBC = lib::StrTotpAjusteBC(doc.CodigoAjuste.trimmed());
        item.xTpAjusteBC = doc.DescricaoAjuste.trimmed();
        item.vTotDoc = doc.ValorDocumento;
        item.vAjusteAplic = doc.ValorAplicado;
        item.dtEmiDoc = doc.Emissao;
        item.dtCompDoc = doc.Competencia;
        item.fornec.Identificacao.CpfCnpj = LetrasEDigitos(doc.DocumentoFornecedor);
        item.fornec.Identificacao.Nif = doc.NIFFornecedor.trimmed();
        item.fornec.RazaoSocial = doc.NomeFornecedor.trimmed();
        // The origin selects which one of the three document groups is filled; the other groups
        // stay as New() created them, and odaNaoInformada fills none.
        switch (doc.Origem) {
            case TOrigemDocumentoAjusteNFSe::odaDFeNacional:
                item.dFeNacional.tipoChaveDFe = lib::StrTotipoChaveDFe(doc.TipoChaveDFe.trimmed());
                item.dFeNacional.xtipoChaveDFe = doc.DescricaoTipoChave.trimmed();
                item.dFeNacional.ChaveDFe = doc.ChaveDFe.trimmed();
                break;
            case TOrigemDocumentoAjusteNFSe::odaFiscalForaRepositorio:
                item.docFiscalOutro.cMunDocFiscal = doc.MunicipioDocumento;
                item.docFiscalOutro.nDocFiscal = doc.NumeroDocumento.trimmed();
                item.docFiscalOutro.xDocFiscal = doc.DescricaoDocumento.trimmed();
                break;
            case TOrigemDocumentoAjusteNFSe::odaNaoFiscal:
                item.docOutro.nDoc = doc.NumeroDocumento.trimmed();
                item.docOutro.xDoc = doc.DescricaoDocumento.trimmed();
                break;
            case TOrigemDocumentoAjusteNFSe::odaNaoInformada:
                break;
        }
    }
}

// Wraps the library's code conversions, which report failure through a bool, and turns that
// failure into a refusal with the given message. E is deduced from the conversion passed in.
template <typename E>
E Converter(E (*conversao)(bool&, const QString&), const QString& codigo, const char* mensagem) {
    bool ok = false;
    const E valor = conversao(ok, codigo.trimmed());
    if (!ok)
        Recusar(QString::fromUtf8(mensagem));
    return valor;
}

// Currency 0 stands for no foreign trade. The currency and the IBS/CBS adjustment are reset first,
// so that case leaves neither from an earlier fill.
void PreencherComercioExterior(const TDadosServicoDPSNFSe& d, lib::TNFSe& n) {
    lib::TComExterior& c = n.Servico.comExt;
    c.tpMoeda = 0;
    n.Servico.Valores.vAjusteBCIBSCBSComExt = Currency();
    const TDadosComercioExteriorDPS& e = d.ComercioExterior;
    if (e.Moeda == 0) {
        // An adjustment without a currency would be dropped silently by the return below, so it is
        // refused instead.
        if (!e.AjusteBaseIBSCBS.IsZero())
            Recusar(QStringLiteral(
                "Informe os dados de comercio exterior para o ajuste de base do IBS e da CBS."));
        return;
    }
    c.mdPrestacao = Converter(&lib::StrTomdPrestacao, e.ModoPrestacao,
                              "Modo de prestacao de comercio exterior invalido.");
    c.vincPrest =
        Converter(&lib::StrTovincPrest, e.Vinculo, "Vinculo de comercio exterior invalido.");
    c.mecAFComexP = Converter(&lib::StrTomecAFComexP, e.FomentoPrestador,
                              "Mecanismo de fomento do prestador invalido.");
    c.mecAFComexT = Converter(&lib::StrTomecAFComexT, e.FomentoTomador,
                              "Mecanismo de fomento do tomador invalido.");
    c.movTempBens = Converter(&lib::StrToMovTempBens, e.MovimentoTemporario,
                              "Movimentacao temporaria de bens invalida.");
    // Set after the five conversions, any of which may throw; until then tpMoeda remains 0.
    c.tpMoeda = e.Moeda;
    c.nFatura = e.NumeroFatura.trimmed();
    c.vFatura = e.ValorFatura;
    c.nDUIMP = e.DUIMP.trimmed();
    c.nDUE = e.DUE.trimmed();
    c.mdic = e.MDIC;
    c.nContCambio = e.ContratoCambio.trimmed();
    // The adjustment belongs to the values group, not to comExt, which is why it is also reset
    // separately above.
    n.Servico.Valores.vAjusteBCIBSCBSComExt = e.AjusteBaseIBSCBS;
}

// Shared by the real-estate operation and the condominium. It replaces the list, and each unit
// gets its own nested list of adjustments.
void PreencherUnidades(const std::vector<TUnidadeImobiliariaNFSe>& unidades,
                       lib::TgUnidImobCollection& lista) {
    lista.Clear();
    for (const TUnidadeImobiliariaNFSe& u : unidades) {
        lib::TgUnidImobCollectionItem& item = lista.New();
        item.inscImobFisc = u.InscricaoFiscal.trimmed();
        item.cCIB = u.CIB.trimmed();
        item.ender.CEP = u.CEP.trimmed();
        item.ender.xLgr = u.Logradouro.trimmed();
        item.ender.nro = u.Numero.trimmed();
        item.ender.xCpl = u.Complemento.trimmed();
        item.ender.xBairro = u.Bairro.trimmed();
        for (const TAjusteUnidadeImobiliariaNFSe& a : u.Ajustes) {
            lib::TgAjusteBCLocImoveisCollectionItem& aj = item.gAjusteBCLocImoveis.New();
            aj.tpAjusteBCLocImoveis = lib::StrTotpAjusteBCLocImoveis(a.Tipo.trimmed());
            aj.xTpAjusteBCLocImoveis = a.Descricao.trimmed();
            aj.vAjusteBCLocImoveis = a.Valor;
        }
    }
}

// Resets the property group, then fills it only for real-estate service codes. `servicos` must
// already be the sum of the service lines, because it is compared with the calculated share.
void PreencherOperacaoImobiliaria(const TDadosServicoDPSNFSe& d, Currency servicos, lib::TNFSe& n) {
    lib::TDadosimovel& imovel = n.IBSCBS.imovel;
    imovel.cMun = 0;
    imovel.gLocacao.pCopropriedade = Currency();
    imovel.gLocacao.vTotOper = Currency();
    imovel.gUnidImob.Clear();
    if (!CodigoOperacaoImobiliaria(d.ItemListaServico))
        return;
    if (!d.UsarAjusteBaseISSQN)
        Recusar(QStringLiteral("A operacao imobiliaria exige DPS nacional v1.02 em homologacao."));
    // A real-estate operation carries its adjustments inside the units, so any ISSQN amount,
    // deduction, percentage or adjustment document elsewhere is refused, even if only one is
    // non-zero.
    if (d.ISSRetido || !d.AliquotaISS.IsZero() || !d.ValorISS.IsZero() ||
        !d.ValorISSRetido.IsZero() || !d.Deducoes.IsZero() ||
        !d.PercentualAjusteBaseISSQN.IsZero() || !d.DocumentosAjuste.empty())
        Recusar(QStringLiteral(
            "A operacao imobiliaria nao admite ISSQN nem ajustes fora do grupo de imoveis."));
    const TOperacaoImobiliariaNFSe& op = d.OperacaoImobiliaria;
    const TProporcionalImobiliarioNFSe p = CalcularOperacaoImobiliaria(op, d.CodigoNBS);
    // The comparison is exact, with no rounding tolerance: a difference in any of the three
    // amounts refuses the DPS. The message pairs each amount given with the calculated one.
    if (servicos != p.Servicos || d.DescontoIncondicionado != p.DescontoIncondicionado ||
        d.DescontoCondicionado != p.DescontoCondicionado)
        Recusar(QStringLiteral("Confira os valores proporcionais da operacao imobiliaria. "
                               "Servicos: %1 de %2. Desconto incondicionado: %3 de %4. "
                               "Desconto condicionado: %5 de %6.")
                    .arg(FormatarDuasCasas(servicos), FormatarDuasCasas(p.Servicos),
                         FormatarDuasCasas(d.DescontoIncondicionado),
                         FormatarDuasCasas(p.DescontoIncondicionado),
                         FormatarDuasCasas(d.DescontoCondicionado),
                         FormatarDuasCasas(p.DescontoCondicionado)));
    // Replaces the taxation chosen earlier by PreencherServicoDPS, including an export, so this
    // must run after that choice.
    n.Servico.Valores.tribMun.tribISSQN = lib::TtribISSQN::tiNaoIncidencia;
    imovel.cMun = op.Municipio;
    // The location group takes the totals of the whole operation, while the service values of the
    // DPS hold the proportional share checked above.
    imovel.gLocacao.pCopropriedade = op.Copropriedade;
    imovel.gLocacao.vTotOper = op.ValorTotal;
    imovel.gLocacao.vDescIncondTot = op.DescontoIncondicionadoTotal;
    imovel.gLocacao.vDescCondTot = op.DescontoCondicionadoTotal;
    imovel.gLocacao.dVencOrig = op.Vencimento;
    PreencherUnidades(op.Unidades, imovel.gUnidImob);
}

// Rebuilds the charges, their details and the discounts from scratch. Passing default data
// therefore serves to clear the group.
void PreencherCondominio(const TDadosCondominioDPS& c, lib::Tcondominios& g) {
    g.gCobranca.Clear();
    g.gDesconto.Clear();
    g.dVencOrig = c.Vencimento;
    for (const TCobrancaCondominialDPS& cob : c.Cobrancas) {
        lib::TgCobrancaCollectionItem& item = g.gCobranca.New();
        item.tpCobranca = cob.Parcela.Tipo.trimmed();
        item.xTpCobranca = cob.Parcela.Descricao.trimmed();
        item.vCobranca = cob.Parcela.Valor;
        // Details hang under their own charge, so they are added to the item just created and not
        // to the outer list.
        for (const TParcelaCondominialDPS& det : cob.Detalhes) {
            lib::TgDetCobrancaCollectionItem& d = item.gDetCobranca.New();
            d.tpDetCobranca = det.Tipo.trimmed();
            d.xTpDetCobranca = det.Descricao.trimmed();
            d.vDetCobranca = det.Valor;
        }
    }
    for (const TParcelaCondominialDPS& desc : c.Descontos) {
        lib::TgDescontoCollectionItem& item = g.gDesconto.New();
        item.tpDesconto = desc.Tipo.trimmed();
        item.xTpDesconto = desc.Descricao.trimmed();
        item.vDesconto = desc.Valor;
    }
}

}  // namespace

// Fills the service part of an existing TNFSe. OptanteSN and RegimeApuracaoSN must already be set
// on it, because the withholding rate depends on them.
void PreencherServicoDPS(const TDadosServicoDPSNFSe& d, lib::TNFSe* ANFSe) {
    if (!ANFSe)
        throw platform::base::EArgumentNilException(
            QStringLiteral("A NFS-e Fx nao foi informada."));
    lib::TNFSe& n = *ANFSe;
    lib::TDadosServico& s = n.Servico;
    lib::TValores& v = s.Valores;
    // Refused up front because the foreign trade group is filled only in the other layout; going
    // on would lose the data without a message.
    if (!d.UsarAjusteBaseISSQN &&
        (d.ComercioExterior.Moeda != 0 || !d.ComercioExterior.AjusteBaseIBSCBS.IsZero()))
        Recusar(QStringLiteral(
            "Os dados de comercio exterior da NT 009 exigem emissao em homologacao."));
    PreencherEvento(d, n);
    PreencherDocumentosAjuste(d, n);
    if (d.UsarAjusteBaseISSQN)
        PreencherComercioExterior(d, n);

    // Codes.
    s.ResponsavelRetencao = lib::TnfseResponsavelRetencao::rtPrestador;
    s.CodigoNBS = d.CodigoNBS.trimmed();
    s.ItemListaServico = d.ItemListaServico.trimmed();
    s.CodigoTributacaoMunicipio = d.CodigoTributacaoMunicipio.trimmed();

    // ISSQN taxation.
    v.IssRetido = lib::TnfseSituacaoTributaria::stNormal;
    v.tribMun.tpImunidade = lib::TtpImunidade::timNenhum;
    // Later assignments win: taxable is the default, a code without incidence replaces it, and an
    // export replaces both.
    v.tribMun.tribISSQN = lib::TtribISSQN::tiOperacaoTributavel;
    if (CodigoSemIncidenciaISSQN(d.ItemListaServico))
        v.tribMun.tribISSQN = lib::TtribISSQN::tiNaoIncidencia;
    if (d.ExportacaoServicos)
        v.tribMun.tribISSQN = lib::TtribISSQN::tiExportacao;

    // Withholding.
    v.tribMun.tpRetISSQN = lib::TtpRetISSQN::trNaoRetido;
    v.tribMun.pAliq = Currency();
    // For a MEI the ISSQN is reported as not withheld even when ISSRetido is set.
    if (!d.MEI && d.ISSRetido) {
        v.tribMun.tpRetISSQN = lib::TtpRetISSQN::trRetidoPeloTomador;
        // The withheld rate is sent only for a Simples Nacional ME/EPP under this one assessment
        // regime; in other cases pAliq keeps the zero set above.
        if (n.OptanteSN == lib::TOptanteSN::osnOptanteMEEPP &&
            n.RegimeApuracaoSN == lib::TRegimeApuracaoSN::raFederaisMunicipalpeloSN)
            v.tribMun.pAliq = d.AliquotaISSRetido;
    }

    // Values.
    v.DescontoCondicionado = d.DescontoCondicionado;
    v.BaseCalculo = d.BaseCalculo;
    // A MEI reports neither rate nor ISSQN amount, whatever the input holds.
    v.Aliquota = d.MEI ? Currency() : d.AliquotaISS;
    v.ValorIss = d.MEI ? Currency() : d.ValorISS;
    v.ValorIssRetido = d.ValorISSRetido;
    v.ValorIr = d.ValorIR;
    v.ValorCsll = d.ValorCSLL;
    v.ValorInss = d.ValorINSS;
    v.DescontoIncondicionado = d.DescontoIncondicionado;
    // Both layouts' fields are zeroed first, so only one set ends up filled. With Deducoes of
    // 100.00, the new layout gives vAjusteBCISSQN 100.00 and ValorDeducoes 0; the other gives
    // ValorDeducoes and vCalcDR 100.00 and vAjusteBCISSQN 0.
    v.ValorDeducoes = Currency();
    v.pAjusteBCISSQN = Currency();
    v.vAjusteBCISSQN = Currency();
    n.infNFSe.valores.vCalcDR = Currency();
    if (d.UsarAjusteBaseISSQN) {
        v.vAjusteBCISSQN = d.Deducoes;
        v.pAjusteBCISSQN = d.PercentualAjusteBaseISSQN;
    } else {
        v.ValorDeducoes = d.Deducoes;
        n.infNFSe.valores.vCalcDR = d.Deducoes;
    }
    v.OutrasRetencoes = d.OutrasRetencoes;
    v.ValorLiquidoNfse = d.ValorLiquido;

    // Places.
    s.CodigoPais = d.CodigoPais;
    s.CodigoMunicipio = d.CodigoMunicipio;
    s.MunicipioIncidencia = d.MunicipioIncidencia;
    s.MunicipioPrestacaoServico = d.MunicipioPrestacao;
    // The place given in the event overrides the municipality of the DPS for both fields, so this
    // must follow the plain copies above.
    if (d.UsarAjusteBaseISSQN && CodigoServicoEvento(d.ItemListaServico) &&
        d.Evento.MunicipioPrestacao > 0) {
        s.CodigoMunicipio = QString::number(d.Evento.MunicipioPrestacao);
        s.MunicipioPrestacaoServico = s.CodigoMunicipio;
    }
    // For codes starting with 1710 the municipality of the event becomes the place of incidence,
    // provided one was given.
    if (d.UsarAjusteBaseISSQN && d.ItemListaServico.startsWith(QLatin1String("1710")) &&
        d.Evento.Municipio > 0)
        s.MunicipioIncidencia = d.Evento.Municipio;

    s.infoCompl.xInfComp = d.InformacoesComplementares.trimmed();

    // Service lines and the description.
    Currency servicos;
    // With no items, the lines, the description and ValorServicos keep what the TNFSe already had,
    // and `servicos` stays zero for the checks below.
    if (!d.Itens.empty()) {
        s.ItemServico.Clear();
        QString descricao;
        for (const TItemServicoDPSNFSe& item : d.Itens) {
            servicos += item.Valor;
            lib::TItemServicoCollectionItem& linha = s.ItemServico.New();
            linha.CodServ = item.Codigo;
            linha.Descricao = item.Descricao.trimmed();
            // Each line is one unit at its full value, so quantity times unit value equals the
            // item's value.
            linha.Quantidade = Currency::FromInt(1);
            linha.ValorUnitario = item.Valor;
            descricao += item.Descricao.trimmed() + QStringLiteral(": ") +
                         FormatarDuasCasas(item.Valor, 10) + QStringLiteral("\r\n");
        }
        // Each item ends with a line break; the trim removes the last one.
        s.Discriminacao = descricao.trimmed();
        v.ValorServicos = servicos;
    }

    // Comes after the lines are summed and before the condominium, since it zeroes the
    // municipality and empties the units that the condominium branch fills.
    PreencherOperacaoImobiliaria(d, servicos, n);

    if (d.UsarAjusteBaseISSQN && d.ItemListaServico == QLatin1String("990501")) {
        // The condominium is checked against the two discounts and the sum of the lines before
        // anything is written to its group.
        const QString erro = ValidarCondominioDPS(d.Condominio, d.DescontoCondicionado,
                                                  d.DescontoIncondicionado, servicos);
        if (!erro.isEmpty())
            Recusar(erro);
        n.IBSCBS.imovel.cMun = d.Condominio.MunicipioImovel;
        PreencherUnidades(d.Condominio.Unidades, n.IBSCBS.imovel.gUnidImob);
        PreencherCondominio(d.Condominio, n.IBSCBS.condominios);
    } else {
        // Other services get a default condominium, which empties charges and discounts left by an
        // earlier fill.
        PreencherCondominio(TDadosCondominioDPS(), n.IBSCBS.condominios);
    }

    // Emptied for every service code, so only 990401 leaves goods here, one for each service line.
    n.IBSCBS.bensMoveis.Clear();
    if (d.ItemListaServico == QLatin1String("990401"))
        for (const TItemServicoDPSNFSe& item : d.Itens) {
            lib::TbensMoveisCollectionItem& bem = n.IBSCBS.bensMoveis.New();
            bem.cNCMBemMovel = item.BemLocado.NCM.trimmed();
            bem.xNCMBemMovel = item.BemLocado.Descricao.trimmed();
            bem.qtdNCMBemMovel = item.BemLocado.Quantidade;
        }
}

// Validates the federal taxes and writes them to both the plain values and the tribFed group. The
// checks come first, so a refused CST leaves the TNFSe untouched.
void PreencherTributacaoFederal(lib::TNFSe* ANFSe, const TDadosFederaisNFSe& f, Currency APisRetido,
                                Currency ACofinsRetida, Currency ACsllRetida, Currency AIrRetido) {
    if (!ANFSe)
        throw platform::base::EArgumentNilException(QStringLiteral("NFS-e ausente."));
    TDebitosFederaisNFSe debitos;
    debitos.Base = f.Base;
    debitos.AliquotaPIS = f.AliqPis;
    debitos.AliquotaCofins = f.AliqCofins;
    debitos.PISProprio = f.Pis;
    debitos.CofinsPropria = f.Cofins;
    TRetencoesFederaisNFSe retencoes;
    retencoes.PISRetido = APisRetido;
    retencoes.CofinsRetida = ACofinsRetida;
    retencoes.CSLLRetida = ACsllRetida;
    retencoes.IRRetido = AIrRetido;
    const QString cst = ValidarTributacaoFederal(f.CST, debitos, retencoes);
    lib::TCST tcst = lib::TCST::cstVazio;
    // An empty CST is allowed and stays cstVazio; only a non-empty code must be known to the
    // library.
    if (!cst.isEmpty()) {
        bool ok = false;
        tcst = lib::StrToCST(ok, cst);
        if (!ok)
            Recusar(QStringLiteral("CST de PIS e Cofins invalido."));
    }
    lib::TValores& v = ANFSe->Servico.Valores;
    v.ValorPis = f.Pis;
    v.ValorCofins = f.Cofins;
    lib::TtribFed& t = v.tribFed;
    t.vRetIRRF = AIrRetido;
    // The field carries the three withheld contributions together, not CSLL alone: 6.50 of PIS,
    // 30.00 of Cofins and 10.00 of CSLL give 46.50. Withheld income tax goes apart in vRetIRRF.
    t.vRetCSLL = APisRetido + ACofinsRetida + ACsllRetida;
    t.tpRetPisCofins = lib::TtpRetPisCofins::trpcNaoRetido;
    t.CST = tcst;
    t.vBCPisCofins = f.Base;
    t.pAliqPis = f.AliqPis;
    t.pAliqCofins = f.AliqCofins;
    t.vPis = f.Pis;
    t.vCofins = f.Cofins;
}

}  // namespace nfse
