/*
 * Turns the stored lines of a note into the lines of the document and sums their value. Produtos
 * pairs each item with its snapshot key by position and hands it to Produto, which appends one
 * entry to nfe_->Det and runs the tax steps on it in a fixed order, since the fuel and IBS/CBS
 * steps read what earlier steps wrote. Servicos appends the service lines, and both paths share
 * Avancado for the adjustment groups. TotalProdutos reads the finished Det, so it has to come
 * after them. Emitter and identification must already be in nfe_.
 */
#include "invoicing/filling/store/preenchimento_nfe_interno.h"

#include "invoicing/rules/core/mono_glp.h"
#include "invoicing/rules/core/regras_nfsaida.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/gtin.h"

// The lines of the NF-e: products with their taxes, fuel, arms, the IBS/CBS groups checked
// against the stored snapshots, the services and the products' total.
namespace invoicing::preenchimento {

// Items and snapshot keys are two parallel lists walked with one index, so both must come in the
// same order. The items must also be numbered 1, 2, 3 without gaps, because IdItem is compared
// with the running counter.
void TPreenchimento::Produtos() {
    const TCabecalhoNFe& c = Cab();
    // The year of issue, not the current one, goes down to the LPG steps, whose IBS/CBS handling
    // takes it as a parameter.
    const int ano = platform::base::TDateTimeToDate(c.NfDtEmissao).year();
    int contador = 0;
    std::size_t indice = 0;
    for (const TItemNFe& item : d_.Itens) {
        ++contador;
        // Checked before indexing: with fewer keys than items the next access would run past the
        // end of the vector.
        if (indice >= d_.ItensRTC.size())
            Falha(QStringLiteral("Nao foi possivel associar a fotografia RTC ao item da NF-e."));
        const TProdutoRTCNFe& chave = d_.ItensRTC[indice++];
        // Product, fuel code and classification must all agree, so a snapshot taken before the
        // item was changed is refused. An item with a blank classification against a key holding
        // 000001 stops here.
        if (item.IdItem != contador || chave.NfsiIdproduto != item.IdProdutoInteiro ||
            chave.NfsiCombCodanp != item.CombCodanp ||
            chave.Cclasstrib.trimmed() != item.Cclasstrib.trimmed())
            Falha(QStringLiteral("Nao foi possivel associar a fotografia RTC ao item da NF-e."));
        Produto(item, chave.NfsiIdnfsaidaitem, ano);
    }
    // The loop catches missing keys; this catches surplus ones, such as two keys for a note of one
    // item.
    if (indice < d_.ItensRTC.size())
        Falha(QStringLiteral("A quantidade de itens diverge das fotografias RTC."));
    // Thrown after the loop so that one message carries the problems of every line. By then the
    // lines have already been added to nfe_.
    if (!problemas_.isEmpty())
        Invalida(QStringLiteral("Corrija os itens da nota antes de enviar:") + kCrLf +
                 problemas_.join(kCrLf));
}

// The product data is filled first because the later steps read it: ICMS takes CFOP and name, the
// fuel step takes code and taxable quantity, the IBS/CBS step takes taxable unit and quantity.
// idLinha is the key of the stored row, used to look up its snapshots, and differs from the item
// number written to the document.
void TPreenchimento::Produto(const TItemNFe& item, int idLinha, int ano) {
    TDetCollectionItem& det = nfe_->Det.New();
    TProd& p = det.Prod;
    QString gtin = item.CodigoBarra.trimmed();
    // A barcode that fails the check, or whose prefix is flagged "N", is treated as no barcode and
    // becomes the literal the layout expects for that.
    if (!platform::fxutil::ValidarGTIN(gtin) || item.PrefixGtinValido == QLatin1String("N"))
        gtin.clear();
    if (gtin.isEmpty())
        gtin = QStringLiteral("SEM GTIN");
    p.nItem = item.IdItem;
    p.cProd = d_.UsaReferenciaProduto ? leitura_.CodigoReferencia(item.IdProdutoTexto.trimmed())
                                      : item.IdProdutoTexto.trimmed();
    p.cEAN = gtin;
    p.xProd = item.Descricao.trimmed();
    // Works on a copy, since remove() changes the string in place: "6109.10.00" gives 61091000.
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
    // The taxable unit starts as a copy of the commercial one; the stored taxable fields below
    // replace it piece by piece when they are present.
    p.cEANTrib = gtin;
    p.uTrib = p.uCom;
    p.qTrib = p.qCom;
    p.vUnTrib = p.vUnCom;
    if (!item.TribGtin.trimmed().isEmpty())
        p.cEANTrib = item.TribGtin.trimmed();
    if (!item.TribUnid.trimmed().isEmpty())
        p.uTrib = item.TribUnid.trimmed();
    // TribQt is the number of taxable units in one commercial unit. With 2 sold at 50.00 and a
    // factor of 13, qTrib is 26 and vUnTrib is 50/13, so quantity times price still gives 100. The
    // test for more than zero also keeps the division valid.
    if (item.TribQt > Currency()) {
        p.qTrib = Fixo4(item.TribQt.ToDouble() * p.qCom.ToDouble());
        p.vUnTrib = p.vUnCom / item.TribQt.ToDouble();
    }
    p.vProd = Abnt2(p.qCom.ToDouble() * p.vUnCom);
    // The stored total stands in when quantity times price rounds to nothing, as 0.01 x 0.10 =
    // 0.001 does, or when the quantity is zero.
    if (p.vProd <= Currency())
        p.vProd = Abnt2(item.VlTotal);

    QString obs = item.Observacao;
    if (item.UtilizaNumeroSerie == QLatin1String("S")) {
        // The stored list ends in a separator, so its last character is cut: "ABC123," becomes
        // "ABC123". Trimming comes first, otherwise a trailing blank would be cut instead of the
        // comma.
        const QString series = item.NumerosSerie.trimmed();
        obs =
            (obs + kCrLf + QStringLiteral("Número(s) de Série: ") + series.left(series.size() - 1))
                .trimmed();
    }
    // One text line per colour and size. The grid is read by item number, while the question
    // whether there is one is asked by product. The three-argument arg() replaces all markers in
    // one pass, so a "%1" inside a colour name stays as text.
    if (leitura_.ProdutoPossuiGrade(item.IdProdutoInteiro))
        for (const TGradeNFe& g : leitura_.LerGrade(p.nItem))
            obs += kCrLf + QStringLiteral("%1 %2: %3").arg(g.Cor, g.Tamanho, g.Quantidade);
    det.infAdProd = obs;

    const TCabecalhoNFe& c = Cab();
    // The import declaration is stored once in the note's header, so every product line receives
    // its own copy with all the additions.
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

    // Conferir turns a refusal into an entry of problemas_ and lets the line go on. ICMS stops at
    // its first problem, so it adds at most one entry, and the other taxes are still checked.
    Conferir(item, [&] { ICMS(item, det); });
    Conferir(item, [&] { OutrosImpostos(item, det); });
    // Has to follow ICMS, because it reads the CST set there and may replace it. It runs outside
    // Conferir, so its refusals end the filling at once instead of joining the list.
    Combustivel(item, det);
    TICMS& icms = det.Imposto.ICMS;
    icms.vBCSTRet = item.IcmsretVbcstret;
    icms.vICMSSTRet = item.IcmsretVicmsstret;
    icms.pST = item.IcmsPst;
    icms.vICMSSubstituto = item.IcmsVicmssubstituto;
    Arma(item, det);
    // For an MEI the amounts survive only under CSOSN 900, and the note's totals are added up here
    // from the lines. With one line under 102 and one under 900, each stored with base 100 and
    // ICMS 18, the totals gain 100 and 18, not 200 and 36. Clearing must come before adding.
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

// Needs Emit.CRT, Ide.idDest and Ide.indFinal already filled, as they decide between CST and
// CSOSN, the MEI checks and the interstate sharing. It throws at the first refused value, leaving
// the rest of the group unfilled.
void TPreenchimento::ICMS(const TItemNFe& item, TDetCollectionItem& det) {
    TICMS& icms = det.Imposto.ICMS;
    const TCRT crt = nfe_->Emit.CRT;
    const bool simples = crt == TCRT::crtSimplesNacional || crt == TCRT::crtMEI;
    TOrigemMercadoria orig{};
    // The enumeration has a member for "empty", so a successful conversion alone does not prove
    // that an origin was given.
    if (!TryStrToOrigemMercadoria(item.CstA.trimmed(), orig) || orig == TOrigemMercadoria::oeVazio)
        Invalida(QStringLiteral("Origem \"%1\" desconhecida.").arg(item.CstA.trimmed()));
    icms.orig = orig;
    TCSTIcms cst = TCSTIcms::cst00;
    if (!TryStrToCSTIcms(item.CstB.trimmed(), cst)) {
        // Under the Simples Nacional the CSOSN governs and the CST may be blank or unknown.
        // Setting cst00 again makes the result independent of whatever the failed conversion left
        // in the variable.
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
            // Foreign operations skip both MEI checks. For the others the CSOSN is tested alone
            // and then together with the CFOP: 5904 passes with 900, while 5405 is refused with
            // 102.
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
            // An MEI passes on no ICMS credit, so a stored credit is dropped rather than refused.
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
        // Clears what was copied just above: an item stored with base 10, rate 18 and value 1.80
        // leaves here with zeros under CSOSN 102 and keeps them under 900.
        icms.vBC = icms.pICMS = icms.vICMS = Currency();
        icms.pRedBC = Currency();
    }
    // A relieved amount needs a reason. The empty text is tested apart from ok, so that a blank
    // reason is refused whatever the conversion reports for it.
    if (item.NfsiVicmsdeson > Currency()) {
        bool ok = false;
        const TMotivoDesoneracaoICMS motivo =
            StrToMotivoDesoneracaoICMS(ok, item.NfsiMotdesicms.trimmed());
        if (!ok || item.NfsiMotdesicms.trimmed().isEmpty())
            Invalida(QStringLiteral("Motivo de desoneração do ICMS \"%1\" desconhecido.")
                         .arg(item.NfsiMotdesicms));
        icms.motDesICMS = motivo;
        icms.vICMSDeson = item.NfsiVicmsdeson;
        // Anything but "S", including an empty field, means the relieved amount is not deducted.
        icms.indDeduzDeson = item.NfsiInddeduzdeson == QLatin1String("S") ? TIndicadorEx::tieSim
                                                                          : TIndicadorEx::tieNao;
    }
    // Without a tax-substitution base the whole ST group keeps its defaults, even if a rate or
    // value is stored. With one, the base is declared as formed by the added-value margin.
    if (item.VlBaseIcmsSt > Currency()) {
        icms.modBCST = TDeterminacaoBaseIcmsST::dbisMargemValorAgregado;
        icms.vBCST = item.VlBaseIcmsSt;
        icms.pICMSST = item.PcAliquotaSt;
        icms.vICMSST = item.VlIcmsSt;
        icms.pMVAST = item.PcMva;
        icms.pRedBCST = item.PcReducaoIcmsSt;
    }
    // Interstate sharing needs all three: a final consumer, a CFOP of the 6 series, and an issuer
    // under the normal regime or above the Simples revenue limit. The share and the FCP are tested
    // separately, so either can be filled without the other. Example: base 100 with rates 12 and
    // 22 stores a share of 10.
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

void TPreenchimento::OutrosImpostos(const TItemNFe& item, TDetCollectionItem& det) {
    TImposto& imp = det.Imposto;
    const QString ipi = item.IpiSituacao.trimmed();
    if (!ipi.isEmpty()) {
        imp.IPI.cEnq = item.IpiEnquadramento;
        imp.IPI.vBC = item.IpiVlBase;
        imp.IPI.pIPI = item.IpiPcAliquota;
        imp.IPI.vIPI = item.IpiVlImposto;
        bool ok = false;
        imp.IPI.CST = StrToCstIpi(ok, ipi);
        // Has its own Conferir inside the one that wraps this whole method. Otherwise an unknown
        // IPI code would leave the method and hide problems in PIS and COFINS.
        if (!ok)
            Conferir(item, [&] {
                Invalida(
                    QStringLiteral("Situação tributária do IPI \"%1\" desconhecida.").arg(ipi));
            });
    }
    // The returned IPI belongs to a return note; for other finalities the stored values are
    // ignored.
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

// Two levels: any fuel gets its ANP data and CIDE, while the LPG code goes on to the gas shares,
// the retained ICMS and the monophasic ICMS.
void TPreenchimento::Combustivel(const TItemNFe& item, TDetCollectionItem& det) {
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
    const QString cabecalho =
        QStringLiteral("Item: %1 - %2 %3").arg(det.Prod.nItem).arg(det.Prod.cProd, det.Prod.xProd) +
        kCrLf;
    // The shares are converted to Currency before being added, so the comparison with 100 is
    // exact: 60 + 25 + 15 passes, 60 + 25 + 14.99 is refused.
    if (comb.pGLP + comb.pGNn + comb.pGNi != Currency::FromInt(100))
        Invalida(cabecalho + QStringLiteral("Somatório dos percentuais de GLP e Gas Natural "
                                            "Nacional e Importado devem ser igual a 100%"));
    if (comb.vPart <= Currency())
        Invalida(cabecalho + QStringLiteral("Valor de partida, valor por quilograma sem ICMS, "
                                            "não foi informado!"));
    TICMS& icms = det.Imposto.ICMS;
    const TCRT crt = nfe_->Emit.CRT;
    // LPG under CST 60 of a normal-regime issuer switches to the transfer variant, which also
    // carries the values for the destination state. Other fuels have already returned and keep
    // cst60.
    if ((crt == TCRT::crtSimplesExcessoReceita || crt == TCRT::crtRegimeNormal) &&
        icms.CST == TCSTIcms::cst60) {
        icms.CST = TCSTIcms::cstRep60;
        icms.vBCSTDest = item.IcmsretVbcstdest;
        icms.vICMSSTDest = item.IcmsretVicmsstdest;
    }
    // The lookup is optional; calling an empty std::function would throw.
    if (!opcoes_.LerMonofasico)
        return;
    const TTributacaoMonofasicaCombustivel mono = opcoes_.LerMonofasico(item.CombCodanp);
    // A positive code in the answer tells that the fuel was found. The value is taxable quantity
    // times the rate per unit, 26 x 1.4 = 36.40, and the totals grow here line by line.
    if (mono.cProdANP > 0 && icms.CST == TCSTIcms::cst61) {
        icms.qBCMonoRet = det.Prod.qTrib.RoundHalfAwayFromZero(4);
        icms.adRemICMSRet = Fixo4(mono.adRemICMS);
        icms.vICMSMonoRet = Abnt2(icms.qBCMonoRet.ToDouble() * icms.adRemICMSRet.ToDouble());
        TICMSTot& t = nfe_->Total.ICMSTot;
        t.qBCMonoRet += icms.qBCMonoRet;
        t.vICMSMonoRet += icms.vICMSMonoRet;
    }
}

// The text field decides whether the line is a firearm at all: only "0" and "1" go on. A blank or
// non-numeric text becomes 9 and adds nothing. The kind written to the document comes from the
// integer field.
void TPreenchimento::Arma(const TItemNFe& item, TDetCollectionItem& det) {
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

// A blank classification leaves the group empty. Its first three digits are the CST, so 200001
// gives 200. The two LPG classifications fill their own groups and return before Avancado, so
// those lines need no advanced snapshot row.
void TPreenchimento::IBSCBSProduto(const TItemNFe& item, TDetCollectionItem& det, int idLinha,
                                   int ano) {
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
        // A missing record is refused instead of being sent as zero, since zero could also be a
        // real stored amount.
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
    // Added from the two rounded parts, so the sum agrees with the amounts written beside it.
    v.vIBS = v.gIBSUF.vIBSUF + v.gIBSMun.vIBSMun;
    v.gCBS.pCBS = item.AliqCbs;
    v.gCBS.vCBS = Abnt2(item.VlCbs);
    Avancado(g, det, idLinha, false);
}

// Shared by products and services; servico tells the reader which kind of row idLinha refers to.
// The caller must have set cClassTrib and vBC, which the checks below read. All refusals come
// before the first adjustment group is written.
void TPreenchimento::Avancado(TIBSCBS& g, TDetCollectionItem& det, int idLinha, bool servico) {
    const TItemAvancadoRTCNFe a = leitura_.LerRTCItem(idLinha, servico);
    // The row must exist even when the item has no adjustment; a row with zeros is enough.
    if (!a.Encontrado)
        Falha(
            QStringLiteral("Fotografia RTC do item ausente. Abra e grave o item antes de emitir."));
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
    // For these prefixes a zero base would make the library leave out the group, and the document
    // would go without it.
    if (em({"000", "200", "510", "515", "550"}) && v.vBC == Currency())
        Falha(
            QStringLiteral("A biblioteca fiscal omite gIBSCBS quando vBC e zero; documento "
                           "nao pode ser enviado."));
    const bool reducao = em({"200", "515"});
    if ((a.PRedIbsuf > 0 || a.PRedIbsmun > 0 || a.PRedCbs > 0) && !reducao)
        Falha(QStringLiteral("A classificacao RTC %1 nao permite grupo de reducao. Confira a "
                             "regra antes de emitir.")
                  .arg(g.cClassTrib));
    // All three deferral percentages must be non-zero: a 510 line with only the state percentage
    // at 10 is refused.
    if (em({"510", "515"}) && (a.PDifIbsuf == 0 || a.PDifIbsmun == 0 || a.PDifCbs == 0))
        Falha(
            QStringLiteral("A biblioteca fiscal omite gDif quando pDif e zero; documento nao "
                           "pode ser enviado."));
    // Each of the three taxes needs a reduction or an effective rate. A 200 line with only the CBS
    // reduction at 60 is refused, because the state and municipal pairs are both zero; 60 with an
    // effective rate of 0 passes.
    if (reducao &&
        ((a.PRedIbsuf == 0 && a.PAliqefetIbsuf == 0) ||
         (a.PRedIbsmun == 0 && a.PAliqefetIbsmun == 0) || (a.PRedCbs == 0 && a.PAliqefetCbs == 0)))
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
    // The presumed credit has no base of its own in the snapshot; it uses the line's IBS/CBS base.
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
        // The selective tax lives beside the IBS/CBS group, not inside it, which is why the whole
        // line is passed in.
        TgIS& is = det.Imposto.ISel;
        is.CSTIS = a.CstIs.trimmed();
        is.cClassTribIS = a.CclasstribIs.trimmed();
        is.vBCIS = Abnt2(a.VlBcIs);
        is.pIS = Fixo4(a.AliqIs);
        is.vIS = Abnt2(a.VlIs);
    }
}

// Services are matched to their snapshots by position and product id, and the snapshots are read
// only when there are services. Unlike the product taxes, nothing here runs under Conferir, so the
// first refused value ends the filling.
void TPreenchimento::Servicos() {
    const std::vector<TServicoRTCNFe> rtc =
        d_.Servicos.empty() ? std::vector<TServicoRTCNFe>() : leitura_.LerServicosRTC();
    std::size_t indice = 0;
    for (const TServicoNFe& s : d_.Servicos) {
        if (indice >= rtc.size() || rtc[indice].NfssIdproduto != s.IdProduto)
            Falha(QStringLiteral("Nao foi possivel associar a fotografia RTC ao servico da NF-e."));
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
        // A null classification passes only if a protocol is stored with the note; the line then
        // goes without the IBS/CBS group.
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
        imp.PIS.CST = SituacaoPisCofins<TCSTPis>(s.PisSituacaoInteiro, s.PisSituacaoTexto, "PIS",
                                                 TryStrToCSTPis);
        imp.COFINS.vBC = s.CofinsVlbase;
        imp.COFINS.pCOFINS = s.CofinsAliquota;
        imp.COFINS.vCOFINS = s.CofinsVlimposto;
        imp.COFINS.CST = SituacaoPisCofins<TCSTCofins>(
            s.CofinsSituacaoInteiro, s.CofinsSituacaoTexto, "COFINS", TryStrToCSTCofins);
    }
    if (indice < rtc.size())
        Falha(QStringLiteral("A quantidade de servicos diverge das fotografias RTC."));
}

// Outside adjustment notes a line with NCM "00" or a service list code is left out, so a product
// of 100 and a service of 80 give 100. An adjustment note counts every line that is marked as part
// of the total.
void TPreenchimento::TotalProdutos() {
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

}  // namespace invoicing::preenchimento
