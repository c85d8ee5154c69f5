#pragma once

// Sample CT-e models for the writer's tests (one per model: CT-e, CT-e OS, GTV-e, simplified
// CT-e), issued in São Paulo on 2026-03-02 at 10:30 by the CNPJ 11222333000181, and the fiscal
// time-zone rule held for as long as a test lives.

#include <QDate>
#include <QTime>

#include "platform/base/date_time.h"
#include "platform/fxutil/fuso_horario.h"
#include "transport/cte/library/model/core/cte.h"

namespace transport::teste {

using platform::base::Currency;

// Holds the process-wide time zone on the state's zone (tzPCN) and puts back the one before.
class FusoHorarioEstado {
public:
    FusoHorarioEstado() : anterior_(platform::fxutil::TimeZoneConf::Global()) {
        platform::fxutil::TimeZoneConf conf;
        conf.setModo(platform::fxutil::TimeZoneConf::Modo::tzPCN);
        platform::fxutil::TimeZoneConf::DefinirGlobal(conf);
    }
    ~FusoHorarioEstado() { platform::fxutil::TimeZoneConf::DefinirGlobal(anterior_); }
    FusoHorarioEstado(const FusoHorarioEstado&) = delete;
    FusoHorarioEstado& operator=(const FusoHorarioEstado&) = delete;

private:
    platform::fxutil::TimeZoneConf anterior_;
};

inline platform::base::TDateTime Momento(int ano, int mes, int dia, int h, int m, int s = 0) {
    return platform::base::DateTimeToTDateTime(QDate(ano, mes, dia), QTime(h, m, s));
}

inline void Endereco(cte::TEndereco& e, const char* xLgr, const char* nro, int cMun,
                     const char* xMun, const char* uf, int cep) {
    e.xLgr = xLgr;
    e.nro = nro;
    e.xBairro = "CENTRO";
    e.cMun = cMun;
    e.xMun = xMun;
    e.UF = uf;
    e.CEP = cep;
}

// The identification and issuer every sample shares.
inline void PreencherComum(cte::TCTe& c, int modelo, int nCT) {
    c.infCTe().versao = 4.0;
    cte::TIde& i = c.ide();
    i.cUF = 35;
    i.cCT = 12345678;
    i.CFOP = 6353;
    i.natOp = "PRESTACAO DE SERVICO DE TRANSPORTE";
    i.modelo = modelo;
    i.serie = 1;
    i.nCT = nCT;
    i.dhEmi = Momento(2026, 3, 2, 10, 30);
    i.tpImp = dfe::TFxTipoImpressao::tiRetrato;
    i.tpEmis = dfe::TFxTipoEmissao::teNormal;
    i.tpAmb = dfe::TFxTipoAmbiente::taProducao;
    i.procEmi = dfe::TFxProcessoEmissao::peAplicativoContribuinte;
    i.verProc = "BO 1.0";
    i.cMunEnv = 3550308;
    i.xMunEnv = "SAO PAULO";
    i.UFEnv = "SP";
    i.modal = dfe::TModal::mdRodoviario;
    i.tpServ = cte::TTipoServico::tsNormal;
    i.indIEToma = dfe::TindIEDest::inContribuinte;

    cte::TEmit& e = c.Emit();
    e.CNPJ = "11222333000181";
    e.IE = "111.111.111.119";
    e.xNome = "TRANSPORTADORA TESTE LTDA";
    e.xFant = "TRANSTESTE";
    cte::TEnderEmit& a = e.enderEmit();
    a.xLgr = "RUA DAS CARGAS";
    a.nro = "100";
    a.xCpl = "GALPAO 2";
    a.xBairro = "BRAS";
    a.cMun = 3550308;
    a.xMun = "SAO PAULO";
    a.CEP = 3001000;
    a.UF = "SP";
    a.fone = "(11) 3333-4444";
    e.CRT = cte::TCRT::crtRegimeNormal;
}

// A road CT-e from São Paulo to Rio de Janeiro with every identification, complement and
// party group filled: a taker of its own (toma4), a sender exempt of IE, a dispatcher with a
// name only, a receiver with a CPF and a recipient abroad.
inline void PreencherCTe(cte::TCTe& c) {
    PreencherComum(c, 57, 1234);
    cte::TIde& i = c.ide();
    i.cMunIni = 3550308;
    i.xMunIni = "SAO PAULO";
    i.UFIni = "SP";
    i.cMunFim = 3304557;
    i.xMunFim = "RIO DE JANEIRO";
    i.UFFim = "RJ";
    i.retira = cte::TRetira::rtNao;
    i.xDetRetira = "RETIRA NA FILIAL";
    cte::TToma4& t = i.toma4();
    t.toma = cte::TTomador::tmOutros;
    t.CNPJCPF = "46377222000129";
    t.IE = "123.456.789.110";
    t.xNome = "TOMADOR TERCEIRO SA";
    t.xFant = "TERCEIRO";
    t.fone = "1140041234";
    Endereco(t.enderToma(), "AV PAULISTA", "1000", 3550308, "SAO PAULO", "SP", 1310100);
    t.email = "fiscal@terceiro.com.br";
    i.gCompraGov().tpEnteGov = dfe::TtpEnteGov::tcgMunicipios;
    i.gCompraGov().pRedutor = *Currency::Parse("10,5");
    i.gCompraGov().tpOperGov = dfe::TtpOperGov::togFornecimento;
    i.tpPagAnt = dfe::TtpPagAnt::tpaPagServicoNaoContinuado;
    i.gPagAntecipado().refNFe.New().refDFEChave = "35260211222333000181550010000000011123456780";

    cte::TCompl& k = c.Compl();
    k.xCaracAd = "EXPRESSO";
    k.xCaracSer = "ENTREGA RAPIDA";
    k.xEmi = "JOAO";
    k.fluxo().xOrig = "SAO";
    k.fluxo().pass().New().xPass = "CPQ";
    k.fluxo().pass().New().xPass = "SJC";
    k.fluxo().xDest = "RIO";
    k.fluxo().xRota = "R1";
    k.Entrega().TipoData = cte::TTipoDataPeriodo::tdNaData;
    k.Entrega().comData().tpPer = cte::TTipoDataPeriodo::tdNaData;
    k.Entrega().comData().dProg = platform::base::DateToTDateTime(QDate(2026, 3, 5));
    k.Entrega().TipoHora = cte::TTipoHorarioIntervalo::thNoIntervalo;
    k.Entrega().noInter().tpHor = cte::TTipoHorarioIntervalo::thNoIntervalo;
    k.Entrega().noInter().hIni = Momento(1899, 12, 30, 8, 0);
    k.Entrega().noInter().hFim = Momento(1899, 12, 30, 12, 30);
    k.origCalc = "SAO PAULO";
    k.destCalc = "RIO DE JANEIRO";
    k.xObs = "CARGA FRAGIL";
    cte::TObsContCollectionItem& oc = k.ObsCont().New();
    oc.xCampo = "PEDIDO";
    oc.xTexto = "4455";
    cte::TObsContCollectionItem& of = k.ObsFisco().New();
    of.xCampo = "REGIME";
    of.xTexto = "ESPECIAL 12";

    cte::TRem& r = c.rem();
    r.CNPJCPF = "46377222000129";
    r.IE = "ISENTO";
    r.xNome = "REMETENTE COMERCIO LTDA";
    r.xFant = "REMETENTE";
    r.fone = "(11) 2222-3333";
    Endereco(r.enderReme(), "RUA DO REMETENTE", "7", 3550308, "SAO PAULO", "SP", 1001000);
    r.email = "rem@remetente.com.br";
    c.exped().xNome = "EXPEDIDOR SEM DOCUMENTO";
    Endereco(c.exped().enderExped(), "RUA DO EXPEDIDOR", "S/N", 3509502, "CAMPINAS", "SP",
             13010000);
    cte::TReceb& rb = c.receb();
    rb.CNPJCPF = "123.456.789-09";
    rb.IE = "isento";
    rb.xNome = "RECEBEDOR PESSOA FISICA";
    Endereco(rb.enderReceb(), "RUA DO RECEBEDOR", "12", 3304557, "RIO DE JANEIRO", "RJ", 20010000);
    cte::TDest& d = c.dest();
    d.xNome = "DESTINATARIO NO EXTERIOR";
    d.fone = "541112345678";
    Endereco(d.enderDest(), "CALLE FLORIDA", "500", 0, "BUENOS AIRES", "BA", 0);
    d.enderDest().cPais = 639;
    d.enderDest().xPais = "ARGENTINA";
    d.email = "dest@exterior.com";
}

// A CT-e OS of passengers with an open route, two states crossed and a taker of its own.
inline void PreencherCTeOS(cte::TCTe& c) {
    PreencherComum(c, 67, 1235);
    cte::TIde& i = c.ide();
    i.CFOP = 5357;
    i.tpServ = cte::TTipoServico::tsTranspPessoas;
    i.infPercurso().New().UFPer = "MG";
    i.infPercurso().New().UFPer = "GO";
    i.tpPagAnt = dfe::TtpPagAnt::tpaFornecimentoComPagRealizadoAnteriormente;
    i.gPagAntecipado().refNFe.New().refDFEChave = "35260211222333000181670010000000011123456785";
    c.Compl().xObs = "FRETAMENTO EVENTUAL";
    cte::TObsContCollectionItem& oc = c.Compl().ObsCont().New();
    oc.xCampo = "CONTRATO";
    oc.xTexto = "C-77";
    cte::TToma& t = c.toma();
    t.CNPJCPF = "46377222000129";
    t.IE = "123456789110";
    t.xNome = "AGENCIA DE TURISMO LTDA";
    t.xFant = "TURISMO";
    t.fone = "1140041234";
    Endereco(t.enderToma(), "AV PAULISTA", "1000", 3550308, "SAO PAULO", "SP", 1310100);
    t.email = "contato@turismo.com.br";
}

// A GTV-e from São Paulo to Campinas, the sender as taker.
inline void PreencherGTVe(cte::TCTe& c) {
    PreencherComum(c, 64, 1236);
    cte::TIde& i = c.ide();
    i.CFOP = 5353;
    i.tpCTe = cte::TTipoCTe::tcGTVe;
    i.tpServ = cte::TTipoServico::tsGTV;
    i.dhSaidaOrig = Momento(2026, 3, 2, 11, 0);
    i.dhChegadaDest = Momento(2026, 3, 2, 13, 15);
    i.toma03().Toma = cte::TTomador::tmRemetente;
    c.Compl().xObs = "MALOTE LACRADO";
    cte::TRem& r = c.rem();
    r.CNPJCPF = "46377222000129";
    r.IE = "123456789110";
    r.xNome = "BANCO REMETENTE SA";
    Endereco(r.enderReme(), "RUA DO BANCO", "1", 3550308, "SAO PAULO", "SP", 1001000);
    cte::TDest& d = c.dest();
    d.CNPJCPF = "11222333000181";
    d.xNome = "AGENCIA CAMPINAS";
    Endereco(d.enderDest(), "AV BRASIL", "20", 3509502, "CAMPINAS", "SP", 13010000);
}

// A simplified CT-e of an issuer with a CPF (IE "ISENTO"), in homologation.
inline void PreencherCTeSimp(cte::TCTe& c) {
    PreencherComum(c, 57, 1237);
    cte::TIde& i = c.ide();
    i.tpCTe = cte::TTipoCTe::tcCTeSimp;
    i.tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
    i.UFIni = "SP";
    i.UFFim = "PR";
    i.retira = cte::TRetira::rtSim;
    c.Emit().CNPJ = "12345678909";
    c.Emit().IE = "ISENTO";
    c.Emit().xNome = "JOSE TRANSPORTADOR";
    c.Emit().xFant.clear();
    c.Compl().xCaracAd = "SIMPLES";
    c.Compl().fluxo().xOrig = "SAO";
    c.Compl().fluxo().xDest = "CWB";
    cte::TToma& t = c.toma();
    t.Toma = cte::TTomador::tmDestinatario;
    t.indIEToma = dfe::TindIEDest::inNaoContribuinte;
    t.CNPJCPF = "46377222000129";
    t.xNome = "TOMADOR SIMPLIFICADO";
    t.ISUF = "123456789";
    Endereco(t.enderToma(), "RUA XV DE NOVEMBRO", "5", 4106902, "CURITIBA", "PR", 80020310);
}

}  // namespace transport::teste
