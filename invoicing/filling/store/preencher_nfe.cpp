#include "invoicing/filling/store/preencher_nfe.h"

#include <QLocale>

#include "dfe/nfe/conversions/core/servicos_nfe.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/notas_fiscais.h"
#include "dfe/util/core/dfe_util.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/core/app_info.h"
#include "framework/startup/core/app_log.h"
#include "framework/startup/core/config_ini.h"
#include "invoicing/rules/core/arredondar.h"
#include "invoicing/rules/core/mono_glp.h"
#include "invoicing/rules/core/referencias.h"
#include "invoicing/rules/core/regras_nfsaida.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/gtin.h"
#include "platform/fxutil/texto.h"

namespace invoicing {

using namespace dfe;
using namespace dfe::nfe;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

[[noreturn]] void Invalida(const QString& mensagem) {
    throw framework::EInvalidOpException(mensagem);
}

[[noreturn]] void Falha(const QString& mensagem) {
    throw EPreenchimentoNFe(mensagem);
}

// An amount read exactly, rounded to the cent by ABNT NBR 5891.
Currency Abnt2(Currency v) {
    return v.RoundAbnt5891(2);
}
Currency Abnt2(double v) {
    return Currency::FromDoubleBankers(Arredondar(2, v));
}
// A double of the reader in a fixed-4 field of the model.
Currency Fixo4(double v) {
    return Currency::FromDoubleBankers(v);
}

// ",#0.00" in the Brazilian format: dot for thousands, comma for decimals.
QString Valor2(double v) {
    static const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return br.toString(v, 'f', 2);
}
QString Valor2(Currency v) {
    return Valor2(v.ToDouble());
}

int ComoNumero(const QString& texto) {
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? v : 0;
}

QString Substituir(QString texto, const QString& marca, const QString& valor) {
    return texto.replace(marca, valor, Qt::CaseInsensitive);
}

// Everything read of the note, once, in the reader's order.
struct TDadosNota {
    TIdentidadeNFSaida Identidade;
    TCabecalhoNFe Cab;
    bool UsaReferenciaProduto = false;
    std::vector<TItemNFe> Itens;
    std::vector<TProdutoRTCNFe> ItensRTC;
    std::vector<TAdicaoNFe> Adicoes;
    std::vector<TServicoNFe> Servicos;
    std::vector<TDuplicataNFe> Duplicatas;
    std::vector<TReferenciaNFe> Referencias;
    std::vector<TReferenciaModelo1NFe> ReferenciasModelo1;
    std::vector<TAutorizadoNFe> Autorizados;
    std::vector<TCupomNFe> Cupons;
    std::vector<TPagamentoNFe> Pagamentos;
};

// The check of the referenced documents: keys, issuer and permission, in the order the
// references are registered.
class TValidacaoReferencias {
public:
    explicit TValidacaoReferencias(const TDadosNota& d) : d_(d) {}

    void Executar() {
        const TCabecalhoNFe& c = d_.Cab;
        std::vector<int> cfops;
        for (const TItemNFe& i : d_.Itens) {
            const QString cfop = i.Cfop.trimmed();
            cfops.push_back(ComoNumero(cfop));
            if (cfop == QLatin1String("5929") || cfop == QLatin1String("6929"))
                cfopCupom_ = true;
        }
        const QString entrega = ValidarEntregaFutura(c.NfTipo, c.NfFinalidade, cfops, false,
                                                     static_cast<int>(d_.Referencias.size()));
        if (!entrega.isEmpty())
            Invalida(entrega);
        for (const TReferenciaNFe& r : d_.Referencias)
            Registrar(r.Chave.trimmed(), 55, r.TipoImpressao);
        for (std::size_t i = 0; i < d_.ReferenciasModelo1.size(); ++i)
            Registrar(QString(), 1, 0);
        for (const TCupomNFe& cupom : d_.Cupons) {
            const QString chave = cupom.ChaveNfe.trimmed();
            if (chave.isEmpty() && (cupom.Ecf < 1 || cupom.Coo < 1))
                Invalida(QStringLiteral(
                    "Referência de cupom incompleta. Confira ECF, COO e chave de acesso."));
            Registrar(chave, 2, 0);
        }
        const QString quantidade =
            ValidarQuantidadeReferencias(c.NfFinalidade, cfopCupom_, quantidade_);
        if (!quantidade.isEmpty())
            Invalida(quantidade);
    }

private:
    void Registrar(const QString& chave, int modelo, int tipoImpressao) {
        const TCabecalhoNFe& c = d_.Cab;
        QString msg;
        if (!chave.isEmpty()) {
            msg = ValidarChaveReferenciada(chave, QString(), chaves_);
            if (msg.isEmpty() && !util::ValidarChaveAcesso(chave))
                msg = QStringLiteral(
                    "Chave referenciada inválida. Confira a composição e o dígito verificador.");
            if (msg.isEmpty()) {
                modelo = ComoNumero(chave.mid(20, 2));
                if (c.NfFinalidade == QLatin1String("C") &&
                    (chave.mid(6, 14) != c.EmpCnpj ||
                     chave.left(2) != QString::number(c.EmpEndUfIbge)))
                    msg = QStringLiteral(
                        "A nota complementar deve referenciar documento do mesmo emitente e UF.");
                else if (c.NfFinalidade == QLatin1String("D") && c.NfTipo == QLatin1String("S") &&
                         (modelo != 55 ||
                          chave.mid(6, 14) != platform::fxutil::SomenteNumeros(c.CliCnpjCpf)))
                    msg = QStringLiteral(
                        "A devolucao ao fornecedor deve referenciar a NF-e de compra emitida pelo "
                        "destinatario.");
            }
            if (msg.isEmpty())
                chaves_.append(chave);
        }
        if (msg.isEmpty())
            msg = ValidarReferenciaPermitida(QStringLiteral("55"), c.NfTipo, c.NfFinalidade,
                                             tipoImpressao, quantidade_, cfopCupom_, modelo);
        if (!msg.isEmpty())
            Invalida(QStringLiteral("Referência %1: %2").arg(quantidade_ + 1).arg(msg));
        ++quantidade_;
    }

    const TDadosNota& d_;
    int quantidade_ = 0;
    bool cfopCupom_ = false;
    QStringList chaves_;
};

class TPreenchimento {
public:
    TPreenchimento(TFxNFe& fx, ILeituraPreenchimentoNFe& leitura,
                   const TOpcoesPreenchimentoNFe& opcoes)
        : fx_(fx), leitura_(leitura), opcoes_(opcoes) {}

    void Executar(bool limpar) {
        Ler();
        TValidacaoReferencias(d_).Executar();
        if (!d_.Cab.Encontrado) {
            const QString msg = QStringLiteral(
                                    "Nota fiscal número \"%1\" não foi encontrado, "
                                    "verifique.")
                                    .arg(d_.Identidade.Numero, 9, 10, QLatin1Char('0'));
            framework::RegistrarLogErro(msg);
            Invalida(msg);
        }
        if (limpar)
            fx_.NotasFiscais().Clear();
        nfe_ = &fx_.NotasFiscais().Add().NFe();
        Identificacao();
        Partes();
        DestinoTransporte();
        Totais();
        DevolucaoConsumidor();
        Referencias();
        Pagamentos();
        Cupons();
        Cobranca();
        for (const TAutorizadoNFe& a : d_.Autorizados)
            nfe_->autXML.New().CNPJCPF = platform::fxutil::SomenteNumeros(a.CpfCnpj);
        nfe_->Det.Clear();
        Produtos();
        Servicos();
        TotalProdutos();
    }

private:
    const TCabecalhoNFe& Cab() const { return d_.Cab; }
    bool MEI() const { return nfe_->Emit.CRT == TCRT::crtMEI; }

    void Ler() {
        d_.Identidade = leitura_.Identidade();
        d_.Cab = leitura_.LerCabecalho();
        d_.UsaReferenciaProduto = leitura_.UsaReferenciaProduto();
        d_.Itens = leitura_.LerItens();
        d_.ItensRTC = leitura_.LerItensRTC();
        d_.Adicoes = leitura_.LerAdicoes();
        d_.Servicos = leitura_.LerServicos();
        d_.Duplicatas = leitura_.LerDuplicatas();
        d_.Referencias = leitura_.LerReferencias();
        d_.ReferenciasModelo1 = leitura_.LerReferenciasModelo1();
        d_.Autorizados = leitura_.LerAutorizados();
        d_.Cupons = leitura_.LerCupons();
        d_.Pagamentos = leitura_.LerPagamentos();
    }

    void Identificacao() {
        const TCabecalhoNFe& c = Cab();
        TIde& ide = nfe_->Ide;
        TConfiguracoesNFe& cfg = fx_.Configuracoes();
        ide.tpAmb = cfg.WebServices().Ambiente;
        // The schema wants a version: a file date that cannot be read gives "1.0".
        ide.verProc =
            opcoes_.VersaoProcesso.isEmpty() ? QStringLiteral("1.0") : opcoes_.VersaoProcesso;
        ide.tpImp = fx_.DANFE() ? fx_.DANFE()->TipoDANFE() : TFxTipoImpressao::tiRetrato;
        nfe_->infNFe.Versao = VersaoDFToDbl(cfg.Geral().VersaoDF());
        ide.modelo = 55;
        ide.nNF = c.NfId;
        // The stored random code when it is one for this number (a copy carries 0), otherwise
        // a fresh one: never derived from the number, so that the key cannot be guessed.
        ide.cNF = c.NfNfeCnf > 0 && util::ValidarCodigoDFe(c.NfNfeCnf, c.NfId)
                      ? c.NfNfeCnf
                      : util::GerarCodigoDFe(c.NfId);
        ide.serie = c.NfSerie;
        ide.natOp = c.NfNaturezaOperacao;
        ide.dEmi = c.NfDtEmissao;
        // A note stored with its date alone (the exports write the day) is issued at the time
        // it is sent, not at midnight.
        if (c.NfDtEmissao > 0 && platform::base::TDateTimeToTime(c.NfDtEmissao) == QTime(0, 0)) {
            const QDateTime agora = opcoes_.Agora ? opcoes_.Agora() : QDateTime::currentDateTime();
            ide.dEmi = platform::base::DateTimeToTDateTime(
                platform::base::TDateTimeToDate(c.NfDtEmissao), agora.time());
        }
        if (c.NfDtSaida > 0)
            ide.dSaiEnt = c.NfDtSaida + c.NfHrSaida;
        ide.cUF = c.EmpEndUfIbge;
        ide.cMunFG = c.EmpEndCidadeIbge;
        if (c.NfIndpresenca >= 0 && c.NfIndpresenca <= 5)
            ide.indPres = static_cast<TPresencaComprador>(c.NfIndpresenca);
        else if (c.NfIndpresenca == 6)
            ide.indPres = TPresencaComprador::pcOutros;
        FormaEmissao();
        const QString fin = c.NfFinalidade;
        ide.finNFe = fin == QLatin1String("N")   ? TFinalidadeNFe::fnNormal
                     : fin == QLatin1String("C") ? TFinalidadeNFe::fnComplementar
                     : fin == QLatin1String("D") ? TFinalidadeNFe::fnDevolucao
                                                 : TFinalidadeNFe::fnAjuste;
        if (c.NfConsumidorFinal == QLatin1String("0"))
            ide.indFinal = TConsumidorFinal::cfNao;
        else if (c.NfConsumidorFinal == QLatin1String("1"))
            ide.indFinal = TConsumidorFinal::cfConsumidorFinal;
        else
            Invalida(QStringLiteral("Tag consumidor final \"%1\" desconhecida.")
                         .arg(c.NfConsumidorFinal));
        ide.tpNF = c.NfTipo == QLatin1String("E") ? TTipoNFe::tnEntrada : TTipoNFe::tnSaida;
        Destino();
    }

    void Destino() {
        const int d = Cab().NfDestino;
        if (d >= 0 && d <= 2)
            nfe_->Ide.idDest = static_cast<TDestinoOperacao>(d);
    }

    void FormaEmissao() {
        const TCabecalhoNFe& c = Cab();
        TIde& ide = nfe_->Ide;
        TFxTipoEmissao forma = TFxTipoEmissao::teNormal;
        const QString tipo = c.NfNfeTipoemissao;
        if (tipo == QLatin1String("N")) {
            forma = TFxTipoEmissao::teNormal;
        } else if (tipo == QLatin1String("S")) {
            static const QStringList svcan =
                QStringLiteral("AC,AL,AP,DF,ES,MG,PB,RJ,RN,RO,RR,RS,SC,SE,SP,TO")
                    .split(QLatin1Char(','));
            static const QStringList svcrs =
                QStringLiteral("AM,BA,CE,GO,MA,MS,MT,PA,PE,PI,PR").split(QLatin1Char(','));
            if (svcan.contains(c.EmpEndUf))
                forma = TFxTipoEmissao::teSVCAN;
            else if (svcrs.contains(c.EmpEndUf))
                forma = TFxTipoEmissao::teSVCRS;
            else
                Falha(QStringLiteral("UF para contingência desconhecida!"));
            ide.dhCont = c.NfScanDthr;
            ide.xJust = c.NfScanJustificativa;
        } else if (tipo == QLatin1String("D")) {
            forma = TFxTipoEmissao::teDPEC;
            ide.dhCont = c.NfScanDthr;
            ide.xJust = c.NfScanJustificativa;
        } else {
            Invalida(QStringLiteral("Tipo de ambiente não implementado \"%1\".").arg(tipo));
        }
        fx_.Configuracoes().Geral().FormaEmissao = forma;
        ide.tpEmis = forma;
    }

    void Partes() {
        const TCabecalhoNFe& c = Cab();
        TEmit& e = nfe_->Emit;
        e.xNome = c.EmpRazaoSocial;
        e.xFant = c.EmpNomeFantasia;
        e.CNPJCPF = c.EmpCnpj;
        e.IE = c.EmpIe;
        e.IEST = c.EmpIest;
        e.CNAE = c.EmpCnae < 1 ? QString()
                               : QStringLiteral("%1").arg(c.EmpCnae, 7, 10, QLatin1Char('0'));
        TenderEmit& ee = e.EnderEmit;
        ee.fone = c.EmpFone;
        ee.xLgr = c.EmpEndereco;
        ee.nro = c.EmpEndNumero;
        ee.xCpl = c.EmpEndComplemento;
        ee.xBairro = c.EmpEndBairro;
        ee.xMun = c.EmpEndCidade;
        ee.cMun = c.EmpEndCidadeIbge;
        ee.UF = c.EmpEndUf;
        ee.CEP = c.EmpEndCep;
        ee.cPais = 1058;
        ee.xPais = QStringLiteral("BRASIL");
        const QString regime = c.EmpRegimeTributario;
        e.CRT = regime == QLatin1String("S")   ? TCRT::crtSimplesNacional
                : regime == QLatin1String("E") ? TCRT::crtSimplesExcessoReceita
                : regime == QLatin1String("M") ? TCRT::crtMEI
                                               : TCRT::crtRegimeNormal;
        if (c.EmpPrestadorServico == QLatin1String("S"))
            e.IM = c.EmpIm;

        const TResponsavelTecnicoNFe& rt = opcoes_.ResponsavelTecnico;
        if (!rt.Cnpj.trimmed().isEmpty()) {
            nfe_->infRespTec.CNPJ = platform::fxutil::SomenteNumeros(rt.Cnpj);
            nfe_->infRespTec.xContato = rt.Contato;
            nfe_->infRespTec.email = rt.Email;
            nfe_->infRespTec.fone = platform::fxutil::SomenteNumeros(rt.Fone);
            nfe_->infRespTec.idCSRT = 0;
            nfe_->infRespTec.hashCSRT.clear();
        }

        TDest& d = nfe_->Dest;
        d.xNome = c.CliRazaoSocial.left(60);
        d.CNPJCPF = c.CliCnpjCpf;
        d.ISUF = c.CliSuframa;
        TEnderDest& ed = d.EnderDest;
        ed.fone = c.CliFone;
        ed.xLgr = c.CliEndereco;
        ed.nro = c.CliEndNumero;
        ed.xCpl = c.CliEndComplemento;
        ed.xBairro = c.CliEndBairro;
        ed.xMun = c.CliEndCidade;
        ed.cMun = c.CliEndCidadeIbge;
        ed.UF = c.CliEndUf;
        ed.CEP = ComoNumero(c.CliEndCep);
        ed.cPais = c.CliEndCodpais;
        ed.xPais = c.CliEndPais;
        d.indIEDest = TindIEDest::inNaoContribuinte;
        d.IE.clear();
        if (c.CliIndie == QLatin1String("1"))
            d.indIEDest = TindIEDest::inContribuinte;
        else if (c.CliIndie == QLatin1String("2"))
            d.indIEDest = TindIEDest::inIsento;
        else if (c.CliIndie == QLatin1String("9"))
            d.indIEDest = TindIEDest::inNaoContribuinte;
        else
            Invalida(QStringLiteral("Tipo de contribuinte (Inscrição Estadual) \"%1\" "
                                    "desconhecido.")
                         .arg(c.CliIndie));
        const bool contribuinte = d.indIEDest == TindIEDest::inContribuinte;
        if (d.CNPJCPF.size() < 12) {
            nfe_->Ide.indFinal = TConsumidorFinal::cfConsumidorFinal;
            if (c.CliProdutorRural == QLatin1String("S") && contribuinte)
                d.IE = c.CliIeRg.trimmed();
        } else if (contribuinte) {
            d.IE = c.CliIeRg.trimmed();
        }
        // The registration as the layout takes it: digits only ("123.456.789.110" is stored
        // as typed).
        d.IE = platform::fxutil::SomenteNumeros(d.IE);

        if (!c.RetiradaEndereco.trimmed().isEmpty())
            Local(nfe_->Retirada, c.RetiradaRazaosocial, c.RetiradaCnpjcpf, c.RetiradaInscestrg,
                  c.RetiradaEndereco, c.RetiradaNumero, c.RetiradaComplemento, c.RetiradaBairro,
                  c.RetiradaCidade, c.RetiradaCidadeIbge, c.RetiradaUf, c.RetiradaCep,
                  c.RetiradaPaisCod, c.RetiradaPais, c.RetiradaFone, c.RetiradaEmail);
        if (!c.EntregaEndereco.trimmed().isEmpty())
            Local(nfe_->Entrega, c.EntregaRazaosocial, c.EntregaCnpjcpf, c.EntregaInscestrg,
                  c.EntregaEndereco, c.EntregaNumero, c.EntregaComplemento, c.EntregaBairro,
                  c.EntregaCidade, c.EntregaCidadeIbge, c.EntregaUf, c.EntregaCep, c.EntregaPaisCod,
                  c.EntregaPais, c.EntregaFone, c.EntregaEmail);
    }

    template <typename L>
    static void Local(L& l, const QString& nome, const QString& doc, const QString& ie,
                      const QString& lgr, const QString& nro, const QString& cpl,
                      const QString& bairro, const QString& mun, int cMun, const QString& uf,
                      const QString& cep, int cPais, const QString& pais, const QString& fone,
                      const QString& email) {
        l.xNome = nome;
        l.CNPJCPF = doc;
        l.IE = ie;
        l.xLgr = lgr;
        l.nro = nro;
        l.xCpl = cpl;
        l.xBairro = bairro;
        l.xMun = mun;
        l.cMun = cMun;
        l.UF = uf;
        l.CEP = ComoNumero(cep);
        l.cPais = cPais;
        l.xPais = pais;
        l.fone = fone;
        l.Email = email;
    }

    void DestinoTransporte() {
        const TCabecalhoNFe& c = Cab();
        TDest& d = nfe_->Dest;
        if (d.EnderDest.UF == QLatin1String("EX")) {
            d.CNPJCPF.clear();
            d.IE.clear();
            d.ISUF.clear();
            d.indIEDest = TindIEDest::inNaoContribuinte;
            d.EnderDest.cMun = 9999999;
            d.EnderDest.xMun = QStringLiteral("EXTERIOR");
            d.EnderDest.CEP = 0;
            nfe_->exporta.UFSaidaPais = c.ExpUfEmbarque;
            nfe_->exporta.xLocExporta = c.ExpLocalEmbarque;
        }
        Destino();
        TTransp& t = nfe_->Transp;
        const QString frete = c.NfTipoFrete;
        t.modFrete = frete == QLatin1String("1")   ? TModalidadeFrete::mfContaEmitente
                     : frete == QLatin1String("2") ? TModalidadeFrete::mfContaDestinatario
                     : frete == QLatin1String("T") ? TModalidadeFrete::mfContaTerceiros
                                                   : TModalidadeFrete::mfSemFrete;
        if (!c.TrpRazaoSocial.trimmed().isEmpty()) {
            TTransporta& tr = t.Transporta;
            tr.xNome = c.TrpRazaoSocial;
            tr.CNPJCPF = c.TrpCnpjCpf.trimmed();
            tr.xEnder = c.TrpEndereco;
            tr.xMun = c.TrpEndCidade;
            tr.UF = c.TrpEndUf;
            tr.IE = tr.CNPJCPF.size() >= 12 ? c.TrpIeRg.trimmed() : QString();
        }
        t.Vol.Clear();
        if (c.NfVolQuantidade > 0) {
            TVolCollectionItem& v = t.Vol.New();
            v.qVol = c.NfVolQuantidade;
            v.esp = c.NfVolEspecie;
            v.marca = c.NfVolMarca;
            v.nVol = c.NfVolNumero;
            v.pesoL = c.NfVolPesoLiquido;
            v.pesoB = c.NfVolPesoBruto;
        }
    }

    void Totais() {
        const TCabecalhoNFe& c = Cab();
        TICMSTot& t = nfe_->Total.ICMSTot;
        t.vBC = c.NfVlBaseIcms;
        t.vICMS = c.NfVlIcms;
        t.vFrete = c.NfVlFrete;
        t.vSeg = c.NfVlSeguro;
        t.vOutro = c.NfVlDespesa;
        t.vDesc = c.NfVlDesconto;
        t.vBCST = c.NfVlBaseIcmsSt;
        t.vST = c.NfVlIcmsSt;
        t.vII = c.NfVlIi;
        t.vIPI = c.NfVlIpi;
        t.vICMSDeson = c.NfVlIcmsDeson;
        if (c.NfFinalidade == QLatin1String("D"))
            t.vIPIDevol = c.NfIpiVdevol;
        t.vPIS = c.NfVlPis;
        t.vCOFINS = c.NfVlCofins;
        t.vNF = c.NfVlTtNotaFiscal;
        t.vICMSMonoRet = Currency();
        t.qBCMonoRet = Currency();
        t.vTotTrib = c.VlAproxTributos.RoundHalfAwayFromZero(2);
        t.vFCPUFDest = c.VFcpUfDestEstendido;
        t.vICMSUFDest = c.VIcmsUfDestEstendido;
        t.vICMSUFRemet = c.VIcmsUfRemetEstendido;

        TISSQNtot& iss = nfe_->Total.ISSQNtot;
        iss.vServ = c.NfIssqnVlservico;
        iss.vBC = c.NfIssqnVlbc;
        iss.vISS = c.NfIssqnVliss;
        iss.vPIS = c.NfIssqnVlpis;
        iss.vCOFINS = c.NfIssqnVlcofins;
        // The official schema requires the date the services were rendered: the note's.
        if (iss.vServ > Currency())
            iss.dCompet =
                platform::base::DateToTDateTime(platform::base::TDateTimeToDate(c.NfDtEmissao));
        TretTrib& ret = nfe_->Total.retTrib;
        ret.vBCIRRF = c.NfIrrfBc;
        ret.vIRRF = c.NfIrrfVlimposto;

        const TTotaisRTCNFe rtc = leitura_.LerTotaisRTC();
        TIBSCBSTot& ib = nfe_->Total.IBSCBSTot;
        ib.vBCIBSCBS = Abnt2(c.VlBcIbscbs);
        ib.gIBS.gIBSUFTot.vIBSUF = Abnt2(c.VlIbsuf);
        ib.gIBS.gIBSMunTot.vIBSMun = Abnt2(c.VlIbsmun);
        ib.gIBS.vIBS = Abnt2(c.VlIbsuf + c.VlIbsmun);
        ib.gCBS.vCBS = Abnt2(c.VlCbs);
        ib.gIBS.gIBSUFTot.vDif = Abnt2(rtc.DifUf);
        ib.gIBS.gIBSMunTot.vDif = Abnt2(rtc.DifMun);
        ib.gCBS.vDif = Abnt2(rtc.DifCbs);
        ib.gIBS.gIBSUFTot.vDevTrib = Abnt2(rtc.DevUf);
        ib.gIBS.gIBSMunTot.vDevTrib = Abnt2(rtc.DevMun);
        ib.gCBS.vDevTrib = Abnt2(rtc.DevCbs);
        ib.gIBS.vCredPres = Abnt2(rtc.CredIbs);
        ib.gCBS.vCredPres = Abnt2(rtc.CredCbs);
        nfe_->Total.ISTot.vIS = Abnt2(rtc.VIs);

        if (MEI()) {
            t.vBC = t.vICMS = t.vBCST = t.vST = t.vICMSDeson = Currency();
            t.vFCPUFDest = t.vICMSUFDest = t.vICMSUFRemet = Currency();
        }

        TInfAdic& adic = nfe_->InfAdic;
        QString cpl = c.NfInfoComplemento;
        adic.infAdFisco.clear();
        if (c.NfVlCreditoSimples > Currency())
            cpl = Substituir(cpl, QStringLiteral("<VL_CREDITO_SN>"), Valor2(c.NfVlCreditoSimples));
        cpl = Substituir(cpl, QStringLiteral("<VL_TOTAL_NF>"), Valor2(c.NfVlTtNotaFiscal));
        cpl = Substituir(cpl, QStringLiteral("<VL_TOTAL_PRODUTO>"), Valor2(c.NfVlTtProduto));
        cpl = Substituir(cpl, QStringLiteral("<VL_BASE_ICMS>"), Valor2(c.NfVlBaseIcms));
        cpl = Substituir(cpl, QStringLiteral("<VL_ICMS>"), Valor2(c.NfVlIcms));
        if (t.vICMSDeson > Currency())
            cpl = Substituir(cpl, QStringLiteral("<VL_ICMS_DESONERADO>"), Valor2(c.NfVlIcmsDeson));
        if (c.VlAproxTributos > Currency()) {
            // A note of total 0 shows 0,00 %: the share of nothing is not defined.
            const double total = t.vNF.ToDouble();
            const double pc = total > 0 ? c.VlAproxTributos.ToDouble() * 100.0 / total : 0.0;
            cpl += kCrLf + QStringLiteral("Valor Aproximado dos Impostos: ") +
                   Valor2(c.VlAproxTributos) + QStringLiteral("(") + Valor2(pc) +
                   QStringLiteral("%) Fonte: IBPT") + kCrLf;
        }
        if (!MEI() &&
            (c.VFcpUfDestDecimal > 0 || c.VIcmsUfDestDecimal > 0 || c.VIcmsUfRemetDecimal > 0)) {
            cpl += kCrLf +
                   QStringLiteral(
                       "Partilha ICMS operação interestadual consumidor final, "
                       "disposto na Emenda constitucional 87/2015. ") +
                   kCrLf + QStringLiteral("Valor ICMS para UF destino (") + c.CliEndUf +
                   QStringLiteral("): R$ ") + Valor2(c.VIcmsUfDestDecimal) + kCrLf +
                   QStringLiteral("Valor ICMS UF remetente (") + c.EmpEndUf +
                   QStringLiteral("): R$ ") + Valor2(c.VIcmsUfRemetDecimal) + kCrLf +
                   QStringLiteral("Valor FCP para o destino: R$ ") + Valor2(c.VFcpUfDestDecimal);
        }
        adic.infCpl = cpl;
    }

    void DevolucaoConsumidor() {
        const TCabecalhoNFe& c = Cab();
        if (d_.Referencias.size() != 1)
            return;
        const int modelo = ComoNumero(d_.Referencias.front().Chave.trimmed().mid(20, 2));
        if (!DevolucaoConsumidorMG(c.EmpEndUf, c.NfTipo, c.NfFinalidade, modelo))
            return;
        const QString motivo = c.NfInfoFisco.trimmed();
        if (motivo.isEmpty())
            Invalida(QStringLiteral(
                "Informe o motivo da devolucao em Informacoes complementares, Observacoes."));
        TDest& d = nfe_->Dest;
        d.xNome = c.EmpRazaoSocial;
        d.CNPJCPF = c.EmpCnpj;
        d.indIEDest = TindIEDest::inContribuinte;
        d.IE = c.EmpIe;
        d.ISUF.clear();
        TEnderDest& ed = d.EnderDest;
        ed.fone = c.EmpFone;
        ed.xLgr = c.EmpEndereco;
        ed.nro = c.EmpEndNumero;
        ed.xCpl = c.EmpEndComplemento;
        ed.xBairro = c.EmpEndBairro;
        ed.xMun = c.EmpEndCidade;
        ed.cMun = c.EmpEndCidadeIbge;
        ed.UF = c.EmpEndUf;
        ed.CEP = c.EmpEndCep;
        ed.cPais = 1058;
        ed.xPais = QStringLiteral("BRASIL");
        nfe_->Ide.idDest = TDestinoOperacao::doInterna;
        nfe_->Ide.natOp = QStringLiteral("DEVOLUCAO DE MERCADORIA ADQUIRIDA POR NAO CONTRIBUINTE");
        nfe_->InfAdic.infAdFisco =
            QStringLiteral("Motivo: %1. Consumidor: %2, CPF/CNPJ %3, endereco %4, %5, %6, %7/%8.")
                .arg(motivo, c.CliRazaoSocial, c.CliCnpjCpf, c.CliEndereco, c.CliEndNumero,
                     c.CliEndBairro, c.CliEndCidade, c.CliEndUf);
    }

    void Referencias() {
        QString& cpl = nfe_->InfAdic.infCpl;
        if (!d_.Referencias.empty())
            cpl += kCrLf + QStringLiteral("Nota referenciada: ");
        const bool listar = d_.Referencias.size() < 50;
        for (const TReferenciaNFe& r : d_.Referencias) {
            const QString chave = r.Chave.trimmed();
            nfe_->Ide.NFref.New().refNFe = chave;
            if (listar)
                cpl += chave + QStringLiteral(", ");
        }
    }

    void Pagamentos() {
        TpagCollection& pag = nfe_->pag;
        if (Cab().NfFinalidade == QLatin1String("D") || d_.Pagamentos.empty()) {
            TpagCollectionItem& p = pag.New();
            p.tPag = TTipoPagamento::fpSemPagamento;
            p.vPag = Currency();
            return;
        }
        QString texto;
        for (const TPagamentoNFe& linha : d_.Pagamentos) {
            TpagCollectionItem& p = pag.New();
            p.vPag = linha.Valor;
            bool ok = false;
            const TTipoPagamento tipo = StrToTipoPagamento(
                ok, QStringLiteral("%1").arg(linha.FinIdpgtoNfce, 2, 10, QLatin1Char('0')));
            if (!ok)
                Invalida(QStringLiteral("Forma de pagamento \"%1\" desconhecida.")
                             .arg(linha.IdFormaPagamento));
            p.tPag = tipo;
            if (tipo == TTipoPagamento::fpOutro)
                p.xPag = linha.FinDescricao;
            texto += QStringLiteral("%1: %2 ").arg(linha.FinDescricao, Valor2(p.vPag));
        }
        nfe_->InfAdic.infCpl += kCrLf + QStringLiteral("PAGAMENTO: ") + texto;
    }

    void Cupons() {
        QString& cpl = nfe_->InfAdic.infCpl;
        const bool listar = d_.Cupons.size() < 50;
        for (const TCupomNFe& c : d_.Cupons) {
            const QString chave = c.ChaveNfe.trimmed();
            TNFrefCollectionItem& ref = nfe_->Ide.NFref.New();
            if (!chave.isEmpty()) {
                ref.refNFe = chave;
                if (listar) {
                    if (!cpl.contains(QStringLiteral("Nota Consumidor referenciada:")))
                        cpl += kCrLf + QStringLiteral("Nota Consumidor referenciada: ");
                    cpl += chave + QStringLiteral(", ");
                }
            } else {
                ref.RefECF.modelo = TECFModRef::ECFModRef2D;
                ref.RefECF.nECF = QStringLiteral("%1").arg(c.Ecf, 3, 10, QLatin1Char('0'));
                ref.RefECF.nCOO = QStringLiteral("%1").arg(c.Coo, 6, 10, QLatin1Char('0'));
            }
        }
    }

    void Cobranca() {
        if (d_.Duplicatas.empty())
            return;
        const TCabecalhoNFe& c = Cab();
        TCobr& cobr = nfe_->Cobr;
        cobr.Fat.nFat = QStringLiteral("NF%1/001").arg(c.NfId, 9, 10, QLatin1Char('0'));
        cobr.Fat.vOrig = c.NfVlTtNotaFiscal;
        cobr.Fat.vLiq = c.NfVlTtNotaFiscal;
        cobr.Fat.vDesc = Currency();
        cobr.Dup.Clear();
        int n = 0;
        for (const TDuplicataNFe& dup : d_.Duplicatas) {
            TDupCollectionItem& item = cobr.Dup.New();
            item.nDup = QStringLiteral("%1").arg(++n, 3, 10, QLatin1Char('0'));
            item.dVenc = dup.DtVencimento;
            item.vDup = dup.Valor;
        }
    }

    // ---- lines ----

    void Produtos() {
        const TCabecalhoNFe& c = Cab();
        const int ano = platform::base::TDateTimeToDate(c.NfDtEmissao).year();
        int contador = 0;
        std::size_t indice = 0;
        for (const TItemNFe& item : d_.Itens) {
            ++contador;
            if (indice >= d_.ItensRTC.size())
                Falha(
                    QStringLiteral("Nao foi possivel associar a fotografia RTC ao item da NF-e."));
            const TProdutoRTCNFe& chave = d_.ItensRTC[indice++];
            if (item.IdItem != contador || chave.NfsiIdproduto != item.IdProdutoInteiro ||
                chave.NfsiCombCodanp != item.CombCodanp ||
                chave.Cclasstrib.trimmed() != item.Cclasstrib.trimmed())
                Falha(
                    QStringLiteral("Nao foi possivel associar a fotografia RTC ao item da NF-e."));
            Produto(item, chave.NfsiIdnfsaidaitem, ano);
        }
        if (indice < d_.ItensRTC.size())
            Falha(QStringLiteral("A quantidade de itens diverge das fotografias RTC."));
        if (!problemas_.isEmpty())
            Invalida(QStringLiteral("Corrija os itens da nota antes de enviar:") + kCrLf +
                     problemas_.join(kCrLf));
    }

    // Runs one tax group of a line; a refused value is listed with the line's number and
    // product and the other groups and lines go on, so that one attempt shows every problem.
    template <typename F>
    void Conferir(const TItemNFe& item, F&& grupo) {
        try {
            grupo();
        } catch (const framework::EInvalidOpException& e) {
            problemas_.append(QStringLiteral("Item %1 (%2): %3")
                                  .arg(item.IdItem)
                                  .arg(item.Descricao.trimmed(), e.Mensagem()));
        }
    }

    void Produto(const TItemNFe& item, int idLinha, int ano) {
        TDetCollectionItem& det = nfe_->Det.New();
        TProd& p = det.Prod;
        QString gtin = item.CodigoBarra.trimmed();
        if (!platform::fxutil::ValidarGTIN(gtin) || item.PrefixGtinValido == QLatin1String("N"))
            gtin.clear();
        if (gtin.isEmpty())
            gtin = QStringLiteral("SEM GTIN");
        p.nItem = item.IdItem;
        p.cProd = d_.UsaReferenciaProduto ? leitura_.CodigoReferencia(item.IdProdutoTexto.trimmed())
                                          : item.IdProdutoTexto.trimmed();
        p.cEAN = gtin;
        p.xProd = item.Descricao.trimmed();
        p.NCM = QString(item.CodigoNcm).remove(QLatin1Char('.'));
        p.EXTIPI.clear();
        p.CFOP = item.Cfop.trimmed();
        p.uCom = item.Unidade.trimmed();
        p.qCom = item.QtVendida;
        p.vUnCom = item.VlUnitario.ToDouble();
        p.vFrete = item.VlFrete;
        p.vSeg = item.VlSeguro;
        p.vOutro = item.VlOutras;
        p.vDesc = item.VlDesconto;
        p.xPed = item.PedidoNumero;
        p.nItemPed = item.PedidoItem;
        p.CEST = item.Cest;
        p.cBenef = item.Cbenef;
        p.cEANTrib = gtin;
        p.uTrib = p.uCom;
        p.qTrib = p.qCom;
        p.vUnTrib = p.vUnCom;
        if (!item.TribGtin.trimmed().isEmpty())
            p.cEANTrib = item.TribGtin.trimmed();
        if (!item.TribUnid.trimmed().isEmpty())
            p.uTrib = item.TribUnid.trimmed();
        if (item.TribQt > Currency()) {
            p.qTrib = Fixo4(item.TribQt.ToDouble() * p.qCom.ToDouble());
            p.vUnTrib = p.vUnCom / item.TribQt.ToDouble();
        }
        p.vProd = Abnt2(p.qCom.ToDouble() * p.vUnCom);
        if (p.vProd <= Currency())
            p.vProd = Abnt2(item.VlTotal);

        QString obs = item.Observacao;
        if (item.UtilizaNumeroSerie == QLatin1String("S")) {
            const QString series = item.NumerosSerie.trimmed();
            obs = (obs + kCrLf + QStringLiteral("Número(s) de Série: ") +
                   series.left(series.size() - 1))
                      .trimmed();
        }
        if (leitura_.ProdutoPossuiGrade(item.IdProdutoInteiro))
            for (const TGradeNFe& g : leitura_.LerGrade(p.nItem))
                obs += kCrLf + QStringLiteral("%1 %2: %3").arg(g.Cor, g.Tamanho, g.Quantidade);
        det.infAdProd = obs;

        const TCabecalhoNFe& c = Cab();
        if (!c.DiNumero.trimmed().isEmpty()) {
            TDICollectionItem& di = p.DI.New();
            di.nDi = c.DiNumero;
            di.dDi = c.DiDtRegistro;
            di.xLocDesemb = c.DiDesembaracoLocal;
            di.UFDesemb = c.DiDesembaracoUf;
            di.dDesemb = c.DiDesembaracoData;
            di.cExportador = c.DiCodigoExportador;
            for (const TAdicaoNFe& a : d_.Adicoes) {
                TAdiCollectionItem& adi = di.adi.New();
                adi.nAdicao = a.NumeroAdicao;
                adi.nSeqAdi = a.Sequencial;
                adi.cFabricante = a.CodigoFabricante;
                adi.vDescDI = a.VlDesconto;
            }
        }
        det.Imposto.vTotTrib = item.VlAproxTributos.RoundHalfAwayFromZero(2);

        Conferir(item, [&] { ICMS(item, det); });
        Conferir(item, [&] { OutrosImpostos(item, det); });
        Combustivel(item, det);
        TICMS& icms = det.Imposto.ICMS;
        icms.vBCSTRet = item.IcmsretVbcstret;
        icms.vICMSSTRet = item.IcmsretVicmsstret;
        icms.pST = item.IcmsPst;
        icms.vICMSSubstituto = item.IcmsVicmssubstituto;
        Arma(item, det);
        if (MEI()) {
            icms.vICMSDeson = Currency();
            if (icms.CSOSN != TCSOSNIcms::csosn900)
                icms.vBC = icms.pICMS = icms.vICMS = icms.vBCST = icms.pICMSST = icms.vICMSST =
                    Currency();
            TICMSTot& t = nfe_->Total.ICMSTot;
            t.vBC += icms.vBC;
            t.vICMS += icms.vICMS;
            t.vBCST += icms.vBCST;
            t.vST += icms.vICMSST;
        }
        IBSCBSProduto(item, det, idLinha, ano);
    }

    void ICMS(const TItemNFe& item, TDetCollectionItem& det) {
        TICMS& icms = det.Imposto.ICMS;
        const TCRT crt = nfe_->Emit.CRT;
        const bool simples = crt == TCRT::crtSimplesNacional || crt == TCRT::crtMEI;
        TOrigemMercadoria orig{};
        if (!TryStrToOrigemMercadoria(item.CstA.trimmed(), orig) ||
            orig == TOrigemMercadoria::oeVazio)
            Invalida(QStringLiteral("Origem \"%1\" desconhecida.").arg(item.CstA.trimmed()));
        icms.orig = orig;
        TCSTIcms cst = TCSTIcms::cst00;
        if (!TryStrToCSTIcms(item.CstB.trimmed(), cst)) {
            cst = TCSTIcms::cst00;
            if (!simples)
                Invalida(QStringLiteral("Situação tributária \"%1\" desconhecida.").arg(item.CstB));
        }
        icms.CST = cst;
        const QString xProd = det.Prod.xProd;
        if (simples) {
            const QString texto = item.SnCsosn.trimmed();
            if (texto.isEmpty())
                Invalida(QStringLiteral("Informe do CSOSN para o produto \"%1\".").arg(xProd));
            TCSOSNIcms csosn{};
            if (!TryStrToCSOSNIcms(texto, csosn) || csosn == TCSOSNIcms::csosnVazio)
                Invalida(QStringLiteral("Situação tributária no simples nacional \"%1\" "
                                        "desconhecida.")
                             .arg(texto));
            icms.CSOSN = csosn;
            const int numero = texto.toInt();
            if (crt == TCRT::crtMEI) {
                if (nfe_->Ide.idDest != TDestinoOperacao::doExterior) {
                    if (!CSOSNPermitidoMEI(numero))
                        Invalida(QStringLiteral("MEI: CSOSN %1 nao permitido no item %2 - %3. "
                                                "Utilize 102, 300, 400 ou 900 conforme a "
                                                "operacao.")
                                     .arg(numero)
                                     .arg(det.Prod.nItem)
                                     .arg(xProd));
                    const int cfop = ComoNumero(det.Prod.CFOP);
                    if (!CFOPPermitidoMEI(numero, cfop))
                        Invalida(QStringLiteral("MEI: CFOP %1 nao permitido para o CSOSN %2 no "
                                                "item %3 - %4.")
                                     .arg(cfop)
                                     .arg(numero)
                                     .arg(det.Prod.nItem)
                                     .arg(xProd));
                }
                icms.pCredSN = icms.vCredICMSSN = Currency();
            } else {
                icms.pCredSN = item.SnPcCredito;
                icms.vCredICMSSN = item.SnVlCredito;
            }
        }
        icms.modBC = TDeterminacaoBaseIcms::dbiValorOperacao;
        icms.vBC = item.VlBaseIcms;
        icms.pICMS = item.PcAliquotaIcms;
        icms.vICMS = item.VlIcms;
        icms.pRedBC = item.PcReducaoIcms;
        // Under the Simples Nacional only CSOSN 900 carries an own ICMS base, rate and value:
        // the note (and its DANFE) never shows a rate the XML does not send.
        if (simples && icms.CSOSN != TCSOSNIcms::csosn900) {
            icms.vBC = icms.pICMS = icms.vICMS = Currency();
            icms.pRedBC = Currency();
        }
        if (item.NfsiVicmsdeson > Currency()) {
            bool ok = false;
            const TMotivoDesoneracaoICMS motivo =
                StrToMotivoDesoneracaoICMS(ok, item.NfsiMotdesicms.trimmed());
            if (!ok || item.NfsiMotdesicms.trimmed().isEmpty())
                Invalida(QStringLiteral("Motivo de desoneração do ICMS \"%1\" desconhecido.")
                             .arg(item.NfsiMotdesicms));
            icms.motDesICMS = motivo;
            icms.vICMSDeson = item.NfsiVicmsdeson;
            icms.indDeduzDeson = item.NfsiInddeduzdeson == QLatin1String("S")
                                     ? TIndicadorEx::tieSim
                                     : TIndicadorEx::tieNao;
        }
        if (item.VlBaseIcmsSt > Currency()) {
            icms.modBCST = TDeterminacaoBaseIcmsST::dbisMargemValorAgregado;
            icms.vBCST = item.VlBaseIcmsSt;
            icms.pICMSST = item.PcAliquotaSt;
            icms.vICMSST = item.VlIcmsSt;
            icms.pMVAST = item.PcMva;
            icms.pRedBCST = item.PcReducaoIcmsSt;
        }
        if (nfe_->Ide.indFinal == TConsumidorFinal::cfConsumidorFinal &&
            det.Prod.CFOP.startsWith(QLatin1Char('6')) &&
            (crt == TCRT::crtSimplesExcessoReceita || crt == TCRT::crtRegimeNormal)) {
            TICMSUFDest& u = det.Imposto.ICMSUFDest;
            if (item.VIcmsUfDest > 0) {
                u.pICMSInterPart = Fixo4(item.PIcmsInterPart);
                u.vBCUFDest = Fixo4(item.VBcUfDest);
                u.pICMSInter = Fixo4(item.PIcmsInter);
                u.pICMSUFDest = Fixo4(item.PIcmsUfDest);
                u.vICMSUFDest = Fixo4(item.VIcmsUfDest);
                u.vICMSUFRemet = Fixo4(item.VIcmsUfRemet);
            }
            if (item.VFcpUfDest > 0) {
                u.pFCPUFDest = Fixo4(item.PFcpUfDest);
                u.vFCPUFDest = Fixo4(item.VFcpUfDest);
            }
        }
    }

    template <typename Cst, typename Conv>
    static Cst SituacaoPisCofins(int codigo, const QString& texto, const char* tributo, Conv conv) {
        Cst cst{};
        if (!conv(QStringLiteral("%1").arg(codigo, 2, 10, QLatin1Char('0')), cst))
            Invalida(QStringLiteral("Situação tributária do %1 \"%2\" desconhecida.")
                         .arg(QLatin1String(tributo), texto));
        return cst;
    }

    void OutrosImpostos(const TItemNFe& item, TDetCollectionItem& det) {
        TImposto& imp = det.Imposto;
        const QString ipi = item.IpiSituacao.trimmed();
        if (!ipi.isEmpty()) {
            imp.IPI.cEnq = item.IpiEnquadramento;
            imp.IPI.vBC = item.IpiVlBase;
            imp.IPI.pIPI = item.IpiPcAliquota;
            imp.IPI.vIPI = item.IpiVlImposto;
            bool ok = false;
            imp.IPI.CST = StrToCstIpi(ok, ipi);
            if (!ok)
                Conferir(item, [&] {
                    Invalida(
                        QStringLiteral("Situação tributária do IPI \"%1\" desconhecida.").arg(ipi));
                });
        }
        if (Cab().NfFinalidade == QLatin1String("D")) {
            det.pDevol = item.IpiPdevol;
            det.vIPIDevol = item.IpiVdevol;
        }
        imp.PIS.vBC = item.PisVlBase;
        imp.PIS.pPIS = item.PisPcAliquota;
        imp.PIS.vPIS = item.PisVlImposto;
        Conferir(item, [&] {
            imp.PIS.CST = SituacaoPisCofins<TCSTPis>(item.PisSituacaoInteiro, item.PisSituacaoTexto,
                                                     "PIS", TryStrToCSTPis);
        });
        imp.COFINS.vBC = item.CofinsVlBase;
        imp.COFINS.pCOFINS = item.CofinsPcAliquota;
        imp.COFINS.vCOFINS = item.CofinsVlImposto;
        Conferir(item, [&] {
            imp.COFINS.CST = SituacaoPisCofins<TCSTCofins>(
                item.CofinsSituacaoInteiro, item.CofinsSituacaoTexto, "COFINS", TryStrToCSTCofins);
        });
        imp.II.vBc = item.IiVlbasecalculo;
        imp.II.vDespAdu = item.IiVldespesas;
        imp.II.vII = item.IiVlimposto;
        imp.II.vIOF = item.IiVliof;
    }

    void Combustivel(const TItemNFe& item, TDetCollectionItem& det) {
        if (item.CombCodanp <= 0)
            return;
        TComb& comb = det.Prod.comb;
        comb.cProdANP = item.CombCodanp;
        comb.descANP = item.CombDescanp.trimmed();
        comb.UFcons = item.CombUfconsumo;
        comb.CODIF = item.CombCodif;
        comb.qTemp = item.CombQtfaturada;
        comb.CIDE.qBCProd = item.CombCideBc;
        comb.CIDE.vAliqProd = item.CombCideAliquota;
        comb.CIDE.vCIDE = item.CombCideImposto;
        if (item.CombCodanp != 210203001)
            return;
        comb.pGLP = Fixo4(item.GasPglp);
        comb.pGNn = Fixo4(item.GasPgnn);
        comb.pGNi = Fixo4(item.GasPgni);
        comb.vPart = Fixo4(item.GasVpart);
        const QString cabecalho = QStringLiteral("Item: %1 - %2 %3")
                                      .arg(det.Prod.nItem)
                                      .arg(det.Prod.cProd, det.Prod.xProd) +
                                  kCrLf;
        if (comb.pGLP + comb.pGNn + comb.pGNi != Currency::FromInt(100))
            Invalida(cabecalho + QStringLiteral("Somatório dos percentuais de GLP e Gas Natural "
                                                "Nacional e Importado devem ser igual a 100%"));
        if (comb.vPart <= Currency())
            Invalida(cabecalho + QStringLiteral("Valor de partida, valor por quilograma sem ICMS, "
                                                "não foi informado!"));
        TICMS& icms = det.Imposto.ICMS;
        const TCRT crt = nfe_->Emit.CRT;
        if ((crt == TCRT::crtSimplesExcessoReceita || crt == TCRT::crtRegimeNormal) &&
            icms.CST == TCSTIcms::cst60) {
            icms.CST = TCSTIcms::cstRep60;
            icms.vBCSTDest = item.IcmsretVbcstdest;
            icms.vICMSSTDest = item.IcmsretVicmsstdest;
        }
        if (!opcoes_.LerMonofasico)
            return;
        const TTributacaoMonofasicaCombustivel mono = opcoes_.LerMonofasico(item.CombCodanp);
        if (mono.cProdANP > 0 && icms.CST == TCSTIcms::cst61) {
            icms.qBCMonoRet = det.Prod.qTrib.RoundHalfAwayFromZero(4);
            icms.adRemICMSRet = Fixo4(mono.adRemICMS);
            icms.vICMSMonoRet = Abnt2(icms.qBCMonoRet.ToDouble() * icms.adRemICMSRet.ToDouble());
            TICMSTot& t = nfe_->Total.ICMSTot;
            t.qBCMonoRet += icms.qBCMonoRet;
            t.vICMSMonoRet += icms.vICMSMonoRet;
        }
    }

    static void Arma(const TItemNFe& item, TDetCollectionItem& det) {
        bool ok = false;
        int tipo = item.ArmaTipoTexto.trimmed().toInt(&ok);
        if (!ok)
            tipo = 9;
        if (tipo != 0 && tipo != 1)
            return;
        TArmaCollectionItem& a = det.Prod.arma.New();
        a.tpArma = item.ArmaTipoInteiro == 1 ? TTipoArma::taUsoRestrito : TTipoArma::taUsoPermitido;
        a.nSerie = item.ArmaSerie.trimmed();
        a.nCano = item.ArmaCano.trimmed();
        a.descr = item.ArmaDescr.trimmed();
    }

    void IBSCBSProduto(const TItemNFe& item, TDetCollectionItem& det, int idLinha, int ano) {
        const QString classificacao = item.Cclasstrib.trimmed();
        if (classificacao.isEmpty())
            return;
        TIBSCBS& g = det.Imposto.IBSCBS;
        g.CST = StrToCSTIBSCBS(classificacao.left(3));
        g.cClassTrib = classificacao;
        ValidarMonofasicoSuportado(classificacao, item.CombCodanp);
        const bool glp = item.CombCodanp == 210203001;
        if (glp && classificacao == QLatin1String("620001")) {
            AplicarFotografiaMonoProprioGLP(leitura_.LerMonoProprio(idLinha), ano, det.Prod.uTrib,
                                            &nfe_->Total.IBSCBSTot.gMono, &g.gIBSCBSMono,
                                            det.Prod.qTrib);
            return;
        }
        if (glp && classificacao == QLatin1String("620006")) {
            const TMonoRetidoNF retido = leitura_.LerMonoRetido(idLinha);
            if (!retido.Informado)
                Falha(
                    QStringLiteral("Informe os valores de IBS e CBS monofasicos retidos "
                                   "anteriormente para o item de GLP."));
            AplicarMonoRetidoGLP(ano, &g.gIBSCBSMono, retido.ValorIBS, retido.ValorCBS);
            SomarMonoRetidoTotal(&nfe_->Total.IBSCBSTot.gMono, retido.ValorIBS, retido.ValorCBS);
            return;
        }
        TgIBSCBS& v = g.gIBSCBS;
        v.vBC = Abnt2(item.VlBcIbscbs);
        v.gIBSUF.pIBSUF = item.AliqIbsuf;
        v.gIBSUF.vIBSUF = Abnt2(item.VlIbsuf);
        v.gIBSMun.pIBSMun = item.AliqIbsmun;
        v.gIBSMun.vIBSMun = Abnt2(item.VlIbsmun);
        v.vIBS = v.gIBSUF.vIBSUF + v.gIBSMun.vIBSMun;
        v.gCBS.pCBS = item.AliqCbs;
        v.gCBS.vCBS = Abnt2(item.VlCbs);
        Avancado(g, det, idLinha, false);
    }

    void Avancado(TIBSCBS& g, TDetCollectionItem& det, int idLinha, bool servico) {
        const TItemAvancadoRTCNFe a = leitura_.LerRTCItem(idLinha, servico);
        if (!a.Encontrado)
            Falha(QStringLiteral(
                "Fotografia RTC do item ausente. Abra e grave o item antes de emitir."));
        const QString prefixo = g.cClassTrib.left(3);
        const auto em = [&](std::initializer_list<const char*> lista) {
            for (const char* p : lista)
                if (prefixo == QLatin1String(p))
                    return true;
            return false;
        };
        TgIBSCBS& v = g.gIBSCBS;
        if (prefixo == QLatin1String("011"))
            Falha(
                QStringLiteral("A biblioteca fiscal nao serializa o grupo exigido pelo CST 011; "
                               "documento nao pode ser enviado."));
        if (em({"000", "200", "510", "515", "550"}) && v.vBC == Currency())
            Falha(
                QStringLiteral("A biblioteca fiscal omite gIBSCBS quando vBC e zero; documento "
                               "nao pode ser enviado."));
        const bool reducao = em({"200", "515"});
        if ((a.PRedIbsuf > 0 || a.PRedIbsmun > 0 || a.PRedCbs > 0) && !reducao)
            Falha(QStringLiteral("A classificacao RTC %1 nao permite grupo de reducao. Confira a "
                                 "regra antes de emitir.")
                      .arg(g.cClassTrib));
        if (em({"510", "515"}) && (a.PDifIbsuf == 0 || a.PDifIbsmun == 0 || a.PDifCbs == 0))
            Falha(
                QStringLiteral("A biblioteca fiscal omite gDif quando pDif e zero; documento nao "
                               "pode ser enviado."));
        if (reducao && ((a.PRedIbsuf == 0 && a.PAliqefetIbsuf == 0) ||
                        (a.PRedIbsmun == 0 && a.PAliqefetIbsmun == 0) ||
                        (a.PRedCbs == 0 && a.PAliqefetCbs == 0)))
            Falha(
                QStringLiteral("A biblioteca fiscal omite gRed quando reducao e aliquota efetiva "
                               "sao zero; documento nao pode ser enviado."));
        const auto red = [&](TgRed& r, double p, double efet) {
            if (reducao && (p > 0 || efet > 0)) {
                r.pRedAliq = Fixo4(p);
                r.pAliqEfet = Fixo4(efet);
            }
        };
        red(v.gIBSUF.gRed, a.PRedIbsuf, a.PAliqefetIbsuf);
        red(v.gIBSMun.gRed, a.PRedIbsmun, a.PAliqefetIbsmun);
        red(v.gCBS.gRed, a.PRedCbs, a.PAliqefetCbs);
        const auto dif = [](TgDif& d, double p, double valor) {
            d.pDif = Fixo4(p);
            d.vDif = Abnt2(valor);
        };
        dif(v.gIBSUF.gDif, a.PDifIbsuf, a.VlDifIbsuf);
        dif(v.gIBSMun.gDif, a.PDifIbsmun, a.VlDifIbsmun);
        dif(v.gCBS.gDif, a.PDifCbs, a.VlDifCbs);
        const auto dev = [](TgDevTrib& d, double p, double valor) {
            d.pDevTrib = Fixo4(p);
            d.vDevTrib = Abnt2(valor);
        };
        dev(v.gIBSUF.gDevTrib, a.PDevtribIbsuf, a.VlDevtribIbsuf);
        dev(v.gIBSMun.gDevTrib, a.PDevtribIbsmun, a.VlDevtribIbsmun);
        dev(v.gCBS.gDevTrib, a.PDevtribCbs, a.VlDevtribCbs);
        if (!a.Ccredpres.trimmed().isEmpty()) {
            TgCredPresOper& cp = g.gCredPresOper;
            cp.cCredPres = StrTocCredPres(a.Ccredpres.trimmed());
            cp.vBCCredPres = v.vBC;
            cp.gIBSCredPres.pCredPres = Fixo4(a.PCredpresIbs);
            cp.gIBSCredPres.vCredPres = Abnt2(a.VlCredpresIbs);
            cp.gCBSCredPres.pCredPres = Fixo4(a.PCredpresCbs);
            cp.gCBSCredPres.vCredPres = Abnt2(a.VlCredpresCbs);
        }
        if (!a.CstIs.trimmed().isEmpty()) {
            TgIS& is = det.Imposto.ISel;
            is.CSTIS = a.CstIs.trimmed();
            is.cClassTribIS = a.CclasstribIs.trimmed();
            is.vBCIS = Abnt2(a.VlBcIs);
            is.pIS = Fixo4(a.AliqIs);
            is.vIS = Abnt2(a.VlIs);
        }
    }

    void Servicos() {
        const std::vector<TServicoRTCNFe> rtc =
            d_.Servicos.empty() ? std::vector<TServicoRTCNFe>() : leitura_.LerServicosRTC();
        std::size_t indice = 0;
        for (const TServicoNFe& s : d_.Servicos) {
            if (indice >= rtc.size() || rtc[indice].NfssIdproduto != s.IdProduto)
                Falha(QStringLiteral(
                    "Nao foi possivel associar a fotografia RTC ao servico da NF-e."));
            const TServicoRTCNFe& f = rtc[indice++];
            TDetCollectionItem& det = nfe_->Det.New();
            TProd& p = det.Prod;
            p.nItem = s.IdItem;
            p.cProd = QStringLiteral("CFOP") + s.Cfop;
            p.xProd = s.Descricao.trimmed();
            p.NCM = QStringLiteral("99");
            p.CFOP = s.Cfop.trimmed();
            p.uCom = p.uTrib = s.Unidade.trimmed();
            p.qCom = p.qTrib = s.Quantidade;
            p.vUnCom = p.vUnTrib = s.VlUnitario.ToDouble();
            p.vProd = s.VlTotal;
            p.cEAN = p.cEANTrib = QStringLiteral("SEM GTIN");
            det.infAdProd = s.Observacao.trimmed();
            TImposto& imp = det.Imposto;
            if (f.CclasstribNulo) {
                if (f.NfsNfeProtocolo.trimmed().isEmpty())
                    Falha(
                        QStringLiteral("Fotografia RTC do servico ausente. Abra e grave o "
                                       "servico antes de emitir."));
            } else {
                TIBSCBS& g = imp.IBSCBS;
                g.CST = StrToCSTIBSCBS(f.Cst.trimmed());
                g.cClassTrib = f.Cclasstrib.trimmed();
                TgIBSCBS& v = g.gIBSCBS;
                v.vBC = f.Base;
                v.gIBSUF.pIBSUF = Fixo4(f.AliqUf);
                v.gIBSUF.vIBSUF = f.VlUf;
                v.gIBSMun.pIBSMun = Fixo4(f.AliqMun);
                v.gIBSMun.vIBSMun = f.VlMun;
                v.vIBS = f.VlUf + f.VlMun;
                v.gCBS.pCBS = Fixo4(f.AliqCbs);
                v.gCBS.vCBS = f.VlCbs;
                Avancado(g, det, f.NfssIdnfsservico, true);
            }
            TISSQN& iss = imp.ISSQN;
            bool ok = false;
            iss.cSitTrib = StrToISSQNcSitTrib(ok, s.Tributacao.trimmed());
            if (!ok || iss.cSitTrib == TISSQNcSitTrib::ISSQNcSitTribVazio)
                Invalida(QStringLiteral("Situação tributária do Serviço \"%1\" desconhecida.")
                             .arg(s.Tributacao));
            iss.vBC = s.IssqnVlbc;
            iss.vAliq = s.IssqnPcimposto;
            iss.vISSQN = s.IssqnVlimposto;
            iss.cMunFG = s.CodCidade;
            iss.cListServ = s.TipoServico;
            imp.PIS.vBC = s.PisVlbase;
            imp.PIS.pPIS = s.PisAliquota;
            imp.PIS.vPIS = s.PisVlimposto;
            imp.PIS.CST = SituacaoPisCofins<TCSTPis>(s.PisSituacaoInteiro, s.PisSituacaoTexto,
                                                     "PIS", TryStrToCSTPis);
            imp.COFINS.vBC = s.CofinsVlbase;
            imp.COFINS.pCOFINS = s.CofinsAliquota;
            imp.COFINS.vCOFINS = s.CofinsVlimposto;
            imp.COFINS.CST = SituacaoPisCofins<TCSTCofins>(
                s.CofinsSituacaoInteiro, s.CofinsSituacaoTexto, "COFINS", TryStrToCSTCofins);
        }
        if (indice < rtc.size())
            Falha(QStringLiteral("A quantidade de servicos diverge das fotografias RTC."));
    }

    void TotalProdutos() {
        const bool ajuste = nfe_->Ide.finNFe == TFinalidadeNFe::fnAjuste;
        Currency soma;
        for (int i = 0; i < nfe_->Det.Count(); ++i) {
            const TDetCollectionItem& det = nfe_->Det[i];
            if (det.Prod.IndTot != TIndicadorTotal::itSomaTotalNFe)
                continue;
            if (ajuste || (det.Prod.NCM.trimmed() != QLatin1String("00") &&
                           det.Imposto.ISSQN.cListServ.trimmed().isEmpty()))
                soma += Abnt2(det.Prod.vProd);
        }
        nfe_->Total.ICMSTot.vProd = soma;
    }

    TFxNFe& fx_;
    ILeituraPreenchimentoNFe& leitura_;
    const TOpcoesPreenchimentoNFe& opcoes_;
    TDadosNota d_;
    TNFe* nfe_ = nullptr;
    QStringList problemas_;
};

}  // namespace

TOpcoesPreenchimentoNFe OpcoesPreenchimentoNFe(const QString& definicao) {
    TOpcoesPreenchimentoNFe o;
    const framework::TConfigINIEnvioNFe& ini = framework::ConfigINI().EnvioNFe();
    o.ResponsavelTecnico.Cnpj = ini.RespTecCNPJ().trimmed();
    o.ResponsavelTecnico.Contato = ini.RespTecContato().trimmed();
    o.ResponsavelTecnico.Email = ini.RespTecEmail().trimmed();
    o.ResponsavelTecnico.Fone = ini.RespTecFone().trimmed();
    o.VersaoProcesso = framework::DataExecutavel();
    o.LerMonofasico = [definicao](int anp) {
        return LerTributacaoMonofasicaCombustivel(anp, definicao);
    };
    return o;
}

void PreencherNotaFiscalFx(TFxNFe& fxNFe, ILeituraPreenchimentoNFe& leitura, bool limpar,
                           const TOpcoesPreenchimentoNFe& opcoes) {
    TPreenchimento(fxNFe, leitura, opcoes).Executar(limpar);
}

}  // namespace invoicing
