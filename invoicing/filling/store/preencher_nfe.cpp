/*
 * Turns a stored fiscal note into an NF-e object of the component. The data is first read into d_,
 * its references are checked, and a new note is added, which the section steps then fill through
 * nfe_. These steps depend on their order, because later ones overwrite the recipient or append to
 * the additional information that earlier ones wrote. Data that cannot be mapped stops the filling
 * with an exception. The free functions at the end build the options and run one filling per call.
 */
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
#include "invoicing/filling/store/preenchimento_nfe_interno.h"
#include "invoicing/rules/core/arredondar.h"
#include "invoicing/rules/core/referencias.h"
#include "invoicing/rules/core/regras_nfsaida.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/texto.h"

namespace invoicing::preenchimento {

// Stops the filling with the general invalid-operation exception. Being noreturn, it lets callers
// go on without a return or an else after it.
[[noreturn]] void Invalida(const QString& mensagem) {
    throw framework::EInvalidOpException(mensagem);
}

// Raises the filling's own exception type instead of the general one that Invalida throws.
[[noreturn]] void Falha(const QString& mensagem) {
    throw EPreenchimentoNFe(mensagem);
}

Currency Abnt2(Currency v) {
    return v.RoundAbnt5891(2);
}
// Arredondar does the rounding before the conversion, so FromDoubleBankers receives a value that
// is already rounded.
Currency Abnt2(double v) {
    return Currency::FromDoubleBankers(Arredondar(2, v));
}
// Unlike Abnt2, this does not round to two places first; the double goes straight to Currency.
Currency Fixo4(double v) {
    return Currency::FromDoubleBankers(v);
}

// Formats an amount for the printed texts in the Brazilian way, so 1234.5 gives "1.234,50". The
// locale is built once and reused.
QString Valor2(double v) {
    static const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return br.toString(v, 'f', 2);
}
QString Valor2(Currency v) {
    return Valor2(v.ToDouble());
}

// Text that is not a whole number gives 0 instead of an error: " 55 " gives 55, while an empty
// text or "5a" gives 0. Callers therefore cannot tell a real 0 from unreadable text.
int ComoNumero(const QString& texto) {
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// The text is taken by value, so the caller's string stays as it was. All occurrences of the
// marker are replaced, in upper or lower case.
QString Substituir(QString texto, const QString& marca, const QString& valor) {
    return texto.replace(marca, valor, Qt::CaseInsensitive);
}

namespace {

// The check of the referenced documents: keys, issuer and permission, in the order the
// references are registered.
class TValidacaoReferencias {
public:
    // Only a reference to the data is kept, so the data must outlive this object.
    explicit TValidacaoReferencias(const TDadosNota& d) : d_(d) {}

    // Checks the three lists of references one after the other and throws at the first problem.
    // The CFOP flag has to be settled before the first Registrar, which passes it on to the
    // permission rule.
    void Executar() {
        const TCabecalhoNFe& c = d_.Cab;
        std::vector<int> cfops;
        for (const TItemNFe& i : d_.Itens) {
            const QString cfop = i.Cfop.trimmed();
            cfops.push_back(ComoNumero(cfop));
            if (cfop == QLatin1String("5929") || cfop == QLatin1String("6929"))
                cfopCupom_ = true;
        }
        // The count given here covers d_.Referencias alone; model 1 notes and coupons enter the
        // count later, through quantidade_.
        const QString entrega = ValidarEntregaFutura(c.NfTipo, c.NfFinalidade, cfops, false,
                                                     static_cast<int>(d_.Referencias.size()));
        if (!entrega.isEmpty())
            Invalida(entrega);
        for (const TReferenciaNFe& r : d_.Referencias)
            Registrar(r.Chave.trimmed(), 55, r.TipoImpressao);
        // Model 1 notes are registered without a key, so the permission rule and the count apply
        // to them but the key checks do not.
        for (std::size_t i = 0; i < d_.ReferenciasModelo1.size(); ++i)
            Registrar(QString(), 1, 0);
        // A coupon needs either a key or both its ECF and COO numbers. ECF 1 with COO 0 and no key
        // is refused, while a coupon with a key passes this test whatever the two numbers are.
        for (const TCupomNFe& cupom : d_.Cupons) {
            const QString chave = cupom.ChaveNfe.trimmed();
            if (chave.isEmpty() && (cupom.Ecf < 1 || cupom.Coo < 1))
                Invalida(QStringLiteral(
                    "Referência de cupom incompleta. Confira ECF, COO e chave de acesso."));
            Registrar(chave, 2, 0);
        }
        // The rule on the number of references needs the final count, so it runs after the three
        // lists have been registered.
        const QString quantidade =
            ValidarQuantidadeReferencias(c.NfFinalidade, cfopCupom_, quantidade_);
        if (!quantidade.isEmpty())
            Invalida(quantidade);
    }

private:
    // Runs the checks as a chain: once msg is filled, the remaining ones are skipped. A key joins
    // chaves_ after passing its own checks, so each new key is compared with those accepted before
    // it.
    void Registrar(const QString& chave, int modelo, int tipoImpressao) {
        const TCabecalhoNFe& c = d_.Cab;
        QString msg;
        if (!chave.isEmpty()) {
            msg = ValidarChaveReferenciada(chave, QString(), chaves_);
            if (msg.isEmpty() && !util::ValidarChaveAcesso(chave))
                msg = QStringLiteral(
                    "Chave referenciada inválida. Confira a composição e o dígito verificador.");
            if (msg.isEmpty()) {
                // The key's own model replaces the one passed in. In the 44 digits of a key,
                // counted from 0, the state code is at 0 and 1, the issuer at 6 to 19 and the
                // model at 20 and 21. A coupon passed as 2 whose key holds "65" there is judged as
                // model 65.
                modelo = ComoNumero(chave.mid(20, 2));
                // A complementary note must match both the issuer and the state of the key. An
                // outgoing return must point to a model 55 key issued by the recipient. EmpCnpj is
                // compared as stored and must hold bare digits, whereas the recipient's number is
                // reduced to digits first.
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
        // quantidade_ counts the references already accepted, so the one being checked is one
        // more: with two accepted, the message names "Referência 3".
        if (!msg.isEmpty())
            Invalida(QStringLiteral("Referência %1: %2").arg(quantidade_ + 1).arg(msg));
        ++quantidade_;
    }

    const TDadosNota& d_;
    // Runs across the three lists, so the number in an error message is a position in the whole
    // sequence and not in one list.
    int quantidade_ = 0;
    bool cfopCupom_ = false;
    QStringList chaves_;
};

}  // namespace

// Fills one note from start to end. With limpar false, the new note is added next to those the
// component already holds.
void TPreenchimento::Executar(bool limpar) {
    Ler();
    TValidacaoReferencias(d_).Executar();
    if (!d_.Cab.Encontrado) {
        // The number is padded to nine digits, so note 123 appears as "000000123" in both the log
        // and the exception.
        const QString msg = QStringLiteral(
                                "Nota fiscal número \"%1\" não foi encontrado, "
                                "verifique.")
                                .arg(d_.Identidade.Numero, 9, 10, QLatin1Char('0'));
        framework::RegistrarLogErro(msg);
        Invalida(msg);
    }
    // The component's notes are untouched up to here, so a failed read or check leaves the loaded
    // notes as they were.
    if (limpar)
        fx_.NotasFiscais().Clear();
    nfe_ = &fx_.NotasFiscais().Add().NFe();
    // The order matters. DestinoTransporte corrects the recipient that Partes wrote. Totais clears
    // infAdFisco and assigns infCpl, so DevolucaoConsumidor, which fills the first, and
    // Referencias, Pagamentos and Cupons, which append to the second, must follow it.
    // DevolucaoConsumidor also comes after DestinoTransporte, which would otherwise reset the
    // destination it sets.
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

// Loads the data before anything is checked or written, so the reference check and the section
// steps work on the same values. The RTC totals are not among them: Totais asks leitura_ for those
// itself.
void TPreenchimento::Ler() {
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

// Some values set here are provisional: Partes can force indFinal to final consumer, and
// DevolucaoConsumidor can replace natOp and idDest.
void TPreenchimento::Identificacao() {
    const TCabecalhoNFe& c = Cab();
    TIde& ide = nfe_->Ide;
    TConfiguracoesNFe& cfg = fx_.Configuracoes();
    // The environment comes from the component's configuration, not from the stored note.
    ide.tpAmb = cfg.WebServices().Ambiente;
    // The schema wants a version: a file date that cannot be read gives "1.0".
    ide.verProc = opcoes_.VersaoProcesso.isEmpty() ? QStringLiteral("1.0") : opcoes_.VersaoProcesso;
    // Without a DANFE attached to the component, the print type falls back to portrait.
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
        // The clock can be supplied through the options, which gives a repeatable time; otherwise
        // the system clock is used. The stored day is kept and only the time is taken from it.
        const QDateTime agora = opcoes_.Agora ? opcoes_.Agora() : QDateTime::currentDateTime();
        ide.dEmi = platform::base::DateTimeToTDateTime(
            platform::base::TDateTimeToDate(c.NfDtEmissao), agora.time());
    }
    // The date counts days and the hour is a fraction of a day, so their sum is one moment: adding
    // 0.75 gives 18:00. Without an exit date the field is not set.
    if (c.NfDtSaida > 0)
        ide.dSaiEnt = c.NfDtSaida + c.NfHrSaida;
    ide.cUF = c.EmpEndUfIbge;
    ide.cMunFG = c.EmpEndCidadeIbge;
    // The cast for 0 to 5 relies on the enumerators having those same values, while 6 is mapped by
    // name. Any other number leaves indPres as it was.
    if (c.NfIndpresenca >= 0 && c.NfIndpresenca <= 5)
        ide.indPres = static_cast<TPresencaComprador>(c.NfIndpresenca);
    else if (c.NfIndpresenca == 6)
        ide.indPres = TPresencaComprador::pcOutros;
    FormaEmissao();
    const QString fin = c.NfFinalidade;
    // N, C and D are recognised; any other text, a blank one included, becomes an adjustment note.
    ide.finNFe = fin == QLatin1String("N")   ? TFinalidadeNFe::fnNormal
                 : fin == QLatin1String("C") ? TFinalidadeNFe::fnComplementar
                 : fin == QLatin1String("D") ? TFinalidadeNFe::fnDevolucao
                                             : TFinalidadeNFe::fnAjuste;
    // There is no default here, unlike the purpose above: a value other than "0" or "1" stops the
    // filling.
    if (c.NfConsumidorFinal == QLatin1String("0"))
        ide.indFinal = TConsumidorFinal::cfNao;
    else if (c.NfConsumidorFinal == QLatin1String("1"))
        ide.indFinal = TConsumidorFinal::cfConsumidorFinal;
    else
        Invalida(
            QStringLiteral("Tag consumidor final \"%1\" desconhecida.").arg(c.NfConsumidorFinal));
    ide.tpNF = c.NfTipo == QLatin1String("E") ? TTipoNFe::tnEntrada : TTipoNFe::tnSaida;
    Destino();
}

// Called from Identificacao and again from DestinoTransporte. A stored value outside 0 to 2 leaves
// idDest as it was.
void TPreenchimento::Destino() {
    const int d = Cab().NfDestino;
    if (d >= 0 && d <= 2)
        nfe_->Ide.idDest = static_cast<TDestinoOperacao>(d);
}

// Maps the stored type to the emission form and writes it to both the component's configuration
// and the note, so that the two agree. An unknown type is refused.
void TPreenchimento::FormaEmissao() {
    const TCabecalhoNFe& c = Cab();
    TIde& ide = nfe_->Ide;
    TFxTipoEmissao forma = TFxTipoEmissao::teNormal;
    const QString tipo = c.NfNfeTipoemissao;
    if (tipo == QLatin1String("N")) {
        forma = TFxTipoEmissao::teNormal;
    } else if (tipo == QLatin1String("S")) {
        // The issuer's state selects the contingency service: SP is in the first list and gives
        // teSVCAN, PR is in the second and gives teSVCRS. The comparison is exact, so a lower-case
        // "sp" matches neither and ends in Falha.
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
    // This setting belongs to the whole component, so after several notes have been filled it
    // holds the form of the last one.
    fx_.Configuracoes().Geral().FormaEmissao = forma;
    ide.tpEmis = forma;
}

// Writes the issuer, the technical contact, the recipient and the separate pick-up and delivery
// places. The recipient is written as stored; exports and certain consumer returns replace parts
// of it in later steps.
void TPreenchimento::Partes() {
    const TCabecalhoNFe& c = Cab();
    TEmit& e = nfe_->Emit;
    e.xNome = c.EmpRazaoSocial;
    e.xFant = c.EmpNomeFantasia;
    e.CNPJCPF = c.EmpCnpj;
    e.IE = c.EmpIe;
    e.IEST = c.EmpIest;
    // A code below 1 means none and gives an empty text. Others are padded to seven digits,
    // because the number has lost its leading zeros: 111301 becomes "0111301".
    e.CNAE =
        c.EmpCnae < 1 ? QString() : QStringLiteral("%1").arg(c.EmpCnae, 7, 10, QLatin1Char('0'));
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
    // A regime other than S, E or M is taken as the normal one.
    e.CRT = regime == QLatin1String("S")   ? TCRT::crtSimplesNacional
            : regime == QLatin1String("E") ? TCRT::crtSimplesExcessoReceita
            : regime == QLatin1String("M") ? TCRT::crtMEI
                                           : TCRT::crtRegimeNormal;
    if (c.EmpPrestadorServico == QLatin1String("S"))
        e.IM = c.EmpIm;

    const TResponsavelTecnicoNFe& rt = opcoes_.ResponsavelTecnico;
    // The group is written only when a CNPJ is configured; the contact's name, e-mail or phone
    // alone do not create it.
    if (!rt.Cnpj.trimmed().isEmpty()) {
        nfe_->infRespTec.CNPJ = platform::fxutil::SomenteNumeros(rt.Cnpj);
        nfe_->infRespTec.xContato = rt.Contato;
        nfe_->infRespTec.email = rt.Email;
        nfe_->infRespTec.fone = platform::fxutil::SomenteNumeros(rt.Fone);
        nfe_->infRespTec.idCSRT = 0;
        nfe_->infRespTec.hashCSRT.clear();
    }

    TDest& d = nfe_->Dest;
    // The layout allows 60 characters for the recipient's name, so a longer one is cut.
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
    // The postal code is a number here: "01310100" becomes 1310100, and a blank one becomes 0.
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
    // Fewer than 12 characters means no CNPJ, for example an 11-digit CPF or an empty field. Such
    // a recipient is a final consumer whatever Identificacao set, and gets a state registration
    // only as a rural producer who is also a contributor. With a CNPJ, being a contributor is
    // enough.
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

    // The street decides whether a separate place exists: when it is blank the group is not
    // filled, even if other fields have data. The delivery place below follows the same rule.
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

void TPreenchimento::DestinoTransporte() {
    const TCabecalhoNFe& c = Cab();
    TDest& d = nfe_->Dest;
    // A recipient abroad has no Brazilian registration or postal code, so what Partes copied is
    // cleared and the city gets the code and name reserved for foreign addresses. The export group
    // is filled only in this case.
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
    // Any code other than 1, 2 or T, a blank one included, means no freight.
    t.modFrete = frete == QLatin1String("1")   ? TModalidadeFrete::mfContaEmitente
                 : frete == QLatin1String("2") ? TModalidadeFrete::mfContaDestinatario
                 : frete == QLatin1String("T") ? TModalidadeFrete::mfContaTerceiros
                                               : TModalidadeFrete::mfSemFrete;
    // Without a carrier name the carrier group is not filled, even if a document number is stored.
    if (!c.TrpRazaoSocial.trimmed().isEmpty()) {
        TTransporta& tr = t.Transporta;
        tr.xNome = c.TrpRazaoSocial;
        tr.CNPJCPF = c.TrpCnpjCpf.trimmed();
        tr.xEnder = c.TrpEndereco;
        tr.xMun = c.TrpEndCidade;
        tr.UF = c.TrpEndUf;
        // The registration is kept for a 14-character CNPJ and dropped for an 11-character CPF.
        // The test reads tr.CNPJCPF, so that field must be assigned first.
        tr.IE = tr.CNPJCPF.size() >= 12 ? c.TrpIeRg.trimmed() : QString();
    }
    t.Vol.Clear();
    // With a quantity of 0 the list stays empty, and the stored weights are then not written
    // either.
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

// Copies the totals stored with the note instead of adding up its lines, then builds the
// additional information from the stored text and these amounts.
void TPreenchimento::Totais() {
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
    // The returned IPI is written only for a return note.
    if (c.NfFinalidade == QLatin1String("D"))
        t.vIPIDevol = c.NfIpiVdevol;
    t.vPIS = c.NfVlPis;
    t.vCOFINS = c.NfVlCofins;
    t.vNF = c.NfVlTtNotaFiscal;
    t.vICMSMonoRet = Currency();
    t.qBCMonoRet = Currency();
    // Rounded with halves away from zero, unlike the RTC totals below: 10.125 becomes 10.13.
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
    // The state and municipal parts are added first and the sum is rounded once, so 0.125 and
    // 0.125 give 0.25.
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

    // An MEI issuer sends these ICMS amounts as zero, so this has to come after the copies above.
    // The note's total vNF keeps its stored value.
    if (MEI()) {
        t.vBC = t.vICMS = t.vBCST = t.vST = t.vICMSDeson = Currency();
        t.vFCPUFDest = t.vICMSUFDest = t.vICMSUFRemet = Currency();
    }

    TInfAdic& adic = nfe_->InfAdic;
    // The stored text works as a template whose markers give way to formatted amounts: with a
    // total of 1234.5, <VL_TOTAL_NF> becomes 1.234,50.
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
        // The share is taken of the note's total: taxes of 150 on a note of 1000 are shown as
        // 15,00%.
        const double pc = total > 0 ? c.VlAproxTributos.ToDouble() * 100.0 / total : 0.0;
        cpl += kCrLf + QStringLiteral("Valor Aproximado dos Impostos: ") +
               Valor2(c.VlAproxTributos) + QStringLiteral("(") + Valor2(pc) +
               QStringLiteral("%) Fonte: IBPT") + kCrLf;
    }
    // One amount above zero is enough to print the whole paragraph, in which the other amounts may
    // then read 0,00.
    if (!MEI() &&
        (c.VFcpUfDestDecimal > 0 || c.VIcmsUfDestDecimal > 0 || c.VIcmsUfRemetDecimal > 0)) {
        cpl += kCrLf +
               QStringLiteral(
                   "Partilha ICMS operação interestadual consumidor final, "
                   "disposto na Emenda constitucional 87/2015. ") +
               kCrLf + QStringLiteral("Valor ICMS para UF destino (") + c.CliEndUf +
               QStringLiteral("): R$ ") + Valor2(c.VIcmsUfDestDecimal) + kCrLf +
               QStringLiteral("Valor ICMS UF remetente (") + c.EmpEndUf + QStringLiteral("): R$ ") +
               Valor2(c.VIcmsUfRemetDecimal) + kCrLf +
               QStringLiteral("Valor FCP para o destino: R$ ") + Valor2(c.VFcpUfDestDecimal);
    }
    adic.infCpl = cpl;
}

// Handles a consumer return for which DevolucaoConsumidorMG answers yes. The issuer becomes its
// own recipient, and the consumer's identity moves to the text for the tax authority. It applies
// only when d_.Referencias holds exactly one entry.
void TPreenchimento::DevolucaoConsumidor() {
    const TCabecalhoNFe& c = Cab();
    if (d_.Referencias.size() != 1)
        return;
    // The model is read from the key itself, and a blank key gives 0.
    const int modelo = ComoNumero(d_.Referencias.front().Chave.trimmed().mid(20, 2));
    if (!DevolucaoConsumidorMG(c.EmpEndUf, c.NfTipo, c.NfFinalidade, modelo))
        return;
    // The reason is mandatory because it opens the text written to infAdFisco below.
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
    // Issuer and recipient are now the same, so the operation is internal whatever destination is
    // stored.
    nfe_->Ide.idDest = TDestinoOperacao::doInterna;
    nfe_->Ide.natOp = QStringLiteral("DEVOLUCAO DE MERCADORIA ADQUIRIDA POR NAO CONTRIBUINTE");
    // The values are passed in a single arg call, which replaces the markers in one pass. With
    // chained calls, a "%2" typed in the reason would be taken for a marker.
    nfe_->InfAdic.infAdFisco =
        QStringLiteral("Motivo: %1. Consumidor: %2, CPF/CNPJ %3, endereco %4, %5, %6, %7/%8.")
            .arg(motivo, c.CliRazaoSocial, c.CliCnpjCpf, c.CliEndereco, c.CliEndNumero,
                 c.CliEndBairro, c.CliEndCidade, c.CliEndUf);
}

void TPreenchimento::Referencias() {
    QString& cpl = nfe_->InfAdic.infCpl;
    if (!d_.Referencias.empty())
        cpl += kCrLf + QStringLiteral("Nota referenciada: ");
    // From 50 references on, the keys go to NFref but are not listed in the text. At 44 characters
    // plus a two-character separator, 49 keys already take 2254 characters.
    const bool listar = d_.Referencias.size() < 50;
    for (const TReferenciaNFe& r : d_.Referencias) {
        const QString chave = r.Chave.trimmed();
        nfe_->Ide.NFref.New().refNFe = chave;
        if (listar)
            cpl += chave + QStringLiteral(", ");
    }
}

void TPreenchimento::Pagamentos() {
    TpagCollection& pag = nfe_->pag;
    // A return, or a note without stored payments, gets one entry of type "no payment" with value
    // 0, so the group is never empty. No payment text is added then.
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
        // The conversion expects a two-digit code, so an id of 1 is passed as "01".
        const TTipoPagamento tipo = StrToTipoPagamento(
            ok, QStringLiteral("%1").arg(linha.FinIdpgtoNfce, 2, 10, QLatin1Char('0')));
        if (!ok)
            Invalida(QStringLiteral("Forma de pagamento \"%1\" desconhecida.")
                         .arg(linha.IdFormaPagamento));
        p.tPag = tipo;
        // The free description goes with the type "other" only; the remaining types are identified
        // by their code.
        if (tipo == TTipoPagamento::fpOutro)
            p.xPag = linha.FinDescricao;
        // The text is gathered over the loop and appended once at the end. A payment described as
        // PIX with value 50 adds "PIX: 50,00 ".
        texto += QStringLiteral("%1: %2 ").arg(linha.FinDescricao, Valor2(p.vPag));
    }
    nfe_->InfAdic.infCpl += kCrLf + QStringLiteral("PAGAMENTO: ") + texto;
}

// Adds the coupons to the same NFref list that Referencias filled, by key when there is one and
// otherwise by ECF and COO. TValidacaoReferencias has already refused coupons with neither.
void TPreenchimento::Cupons() {
    QString& cpl = nfe_->InfAdic.infCpl;
    const bool listar = d_.Cupons.size() < 50;
    for (const TCupomNFe& c : d_.Cupons) {
        const QString chave = c.ChaveNfe.trimmed();
        TNFrefCollectionItem& ref = nfe_->Ide.NFref.New();
        if (!chave.isEmpty()) {
            ref.refNFe = chave;
            if (listar) {
                // The heading is searched for in the text itself, so it goes in before the first
                // listed key and is not repeated for the next ones.
                if (!cpl.contains(QStringLiteral("Nota Consumidor referenciada:")))
                    cpl += kCrLf + QStringLiteral("Nota Consumidor referenciada: ");
                cpl += chave + QStringLiteral(", ");
            }
        } else {
            ref.RefECF.modelo = TECFModRef::ECFModRef2D;
            // The numbers are padded with zeros: ECF 1 becomes "001" and COO 123 becomes "000123".
            ref.RefECF.nECF = QStringLiteral("%1").arg(c.Ecf, 3, 10, QLatin1Char('0'));
            ref.RefECF.nCOO = QStringLiteral("%1").arg(c.Coo, 6, 10, QLatin1Char('0'));
        }
    }
}

// A note without instalments gets no billing group at all.
void TPreenchimento::Cobranca() {
    if (d_.Duplicatas.empty())
        return;
    const TCabecalhoNFe& c = Cab();
    TCobr& cobr = nfe_->Cobr;
    // Note 123 gives the invoice number "NF000000123/001". With the discount fixed at zero, the
    // original and net values are both the note's total.
    cobr.Fat.nFat = QStringLiteral("NF%1/001").arg(c.NfId, 9, 10, QLatin1Char('0'));
    cobr.Fat.vOrig = c.NfVlTtNotaFiscal;
    cobr.Fat.vLiq = c.NfVlTtNotaFiscal;
    cobr.Fat.vDesc = Currency();
    cobr.Dup.Clear();
    int n = 0;
    for (const TDuplicataNFe& dup : d_.Duplicatas) {
        TDupCollectionItem& item = cobr.Dup.New();
        // Instalments are numbered by their position in the list, starting at "001", so the order
        // in which the reader returns them decides their numbers.
        item.nDup = QStringLiteral("%1").arg(++n, 3, 10, QLatin1Char('0'));
        item.dVenc = dup.DtVencimento;
        item.vDup = dup.Valor;
    }
}

}  // namespace invoicing::preenchimento

namespace invoicing {

using dfe::nfe::TFxNFe;
using preenchimento::TPreenchimento;

// Collects the options from the INI settings and the executable's date. Agora is not set here, so
// the filling uses the system clock unless the caller supplies one.
TOpcoesPreenchimentoNFe OpcoesPreenchimentoNFe(const QString& definicao) {
    TOpcoesPreenchimentoNFe o;
    const framework::TConfigINIEnvioNFe& ini = framework::ConfigINI().EnvioNFe();
    o.ResponsavelTecnico.Cnpj = ini.RespTecCNPJ().trimmed();
    o.ResponsavelTecnico.Contato = ini.RespTecContato().trimmed();
    o.ResponsavelTecnico.Email = ini.RespTecEmail().trimmed();
    o.ResponsavelTecnico.Fone = ini.RespTecFone().trimmed();
    o.VersaoProcesso = framework::DataExecutavel();
    // The definition is captured by value because the function object outlives this call. Each
    // lookup opens its own connection with it.
    o.LerMonofasico = [definicao](int anp) {
        return LerTributacaoMonofasicaCombustivel(anp, definicao);
    };
    return o;
}

// A new TPreenchimento is made for each call, so data read for one note does not carry over to the
// next.
void PreencherNotaFiscalFx(TFxNFe& fxNFe, ILeituraPreenchimentoNFe& leitura, bool limpar,
                           const TOpcoesPreenchimentoNFe& opcoes) {
    TPreenchimento(fxNFe, leitura, opcoes).Executar(limpar);
}

}  // namespace invoicing
