/*
 * Gives typed access to the keys of config.ini. Each key is declared once by a macro, which
 * creates a constant descriptor with section, key and default, a getter and, for writable keys, a
 * setter. The getter and setter call the Ler and Gravar overloads on whatever Ini() returns: the
 * owner's file in a section class, the object itself in TConfigINI. TConfigINI creates and owns
 * one object of each section class, and a section must not be used after its owner is gone. The
 * macros are undefined at the end, so they serve this header only.
 */
#pragma once

#include <QDate>
#include <QString>
#include <memory>

#include "platform/base/ini_file.h"

namespace framework {

// Declared ahead because the section base keeps a pointer to it, while TConfigINI itself must come
// after all the section classes.
class TConfigINI;

// Descriptors of one config.ini key: section, key and the default of a missing or
// unreadable value.
struct TextKey {
    // Plain char pointers, not QString, let the descriptors be constexpr members built from
    // literals. They must point to text that lives as long as the program, as literals do.
    const char* Secao;
    const char* Chave;
    const char* Padrao;
};
// The default also answers for text that is not a number: "BancoPorta=porta" reads as 3050.
struct IntKey {
    const char* Secao;
    const char* Chave;
    int Padrao;
};
// A bool is stored as 1 or 0. On reading, another non-zero integer such as 2 is also true, while a
// word such as "yes" is unreadable and gives the default.
struct BoolKey {
    const char* Secao;
    const char* Chave;
    bool Padrao;
};
struct DateKey {  // default: no date (an invalid QDate)
    const char* Secao;
    const char* Chave;
};

namespace config_ini_detail {
// The descriptor's type picks the overload, and with it the return type and the way the text is
// converted. Supporting a new kind of value takes a new descriptor type with its own Ler and
// Gravar.
QString Ler(const platform::base::TIniFile& ini, const TextKey& k);
int Ler(const platform::base::TIniFile& ini, const IntKey& k);
bool Ler(const platform::base::TIniFile& ini, const BoolKey& k);
QDate Ler(const platform::base::TIniFile& ini, const DateKey& k);
void Gravar(platform::base::TIniFile& ini, const TextKey& k, const QString& v);
void Gravar(platform::base::TIniFile& ini, const IntKey& k, int v);
void Gravar(platform::base::TIniFile& ini, const BoolKey& k, bool v);
void Gravar(platform::base::TIniFile& ini, const DateKey& k, const QDate& v);
}  // namespace config_ini_detail

// One property per key: a getter Nome() and, unless read only, a setter SetNome(v); both
// go to the file at each call. Ini() is the file the class reads and writes.
#define CONFIGINI_PROP_RO(Tipo, Nome, Descritor, ...)  \
    static constexpr Descritor k##Nome{__VA_ARGS__};   \
    Tipo Nome() const {                                \
        return config_ini_detail::Ler(Ini(), k##Nome); \
    }
// Param is apart from Tipo so that a setter can take a QString or QDate by const reference while
// the getter returns it by value. The getter part comes from the read-only macro, so both sides
// share one descriptor and cannot drift to different keys.
#define CONFIGINI_PROP(Tipo, Param, Nome, Descritor, ...) \
    CONFIGINI_PROP_RO(Tipo, Nome, Descritor, __VA_ARGS__) \
    void Set##Nome(Param valor) {                         \
        config_ini_detail::Gravar(Ini(), k##Nome, valor); \
    }
// CONFIGINI_TEXT(Servidor, "CONFIG", "BancoServidor", "LOCALHOST") yields the constant kServidor
// and the methods Servidor() and SetServidor(). The constant belongs to the class, so the same
// property name can be used again in another section class.
#define CONFIGINI_TEXT(Nome, Secao, Chave, Padrao) \
    CONFIGINI_PROP(QString, const QString&, Nome, TextKey, Secao, Chave, Padrao)
#define CONFIGINI_TEXT_RO(Nome, Secao, Chave, Padrao) \
    CONFIGINI_PROP_RO(QString, Nome, TextKey, Secao, Chave, Padrao)
#define CONFIGINI_INT(Nome, Secao, Chave, Padrao) \
    CONFIGINI_PROP(int, int, Nome, IntKey, Secao, Chave, Padrao)
#define CONFIGINI_BOOL(Nome, Secao, Chave, Padrao) \
    CONFIGINI_PROP(bool, bool, Nome, BoolKey, Secao, Chave, Padrao)
// Without a setter the program can still change the key through the untyped WriteString of the
// file; what is blocked is the typed way.
#define CONFIGINI_BOOL_RO(Nome, Secao, Chave, Padrao) \
    CONFIGINI_PROP_RO(bool, Nome, BoolKey, Secao, Chave, Padrao)
// Takes no default, as DateKey has none; a getter answers an invalid QDate when there is no date.
#define CONFIGINI_DATE(Nome, Secao, Chave) \
    CONFIGINI_PROP(QDate, const QDate&, Nome, DateKey, Secao, Chave)

// Base of the section objects: reads and writes through the owning TConfigINI.
class TConfigINIBase {
public:
    // The owner is stored as given and not checked; a null owner would fail only at the first read
    // or write.
    explicit TConfigINIBase(TConfigINI* owner) : FOwner(owner) {}
    // Virtual, so that a section deleted through a pointer to this base is destroyed whole.
    virtual ~TConfigINIBase() = default;
    // A copy would still point to the first owner and go on writing to that owner's file, so
    // copying is ruled out.
    TConfigINIBase(const TConfigINIBase&) = delete;
    TConfigINIBase& operator=(const TConfigINIBase&) = delete;

protected:
    // The getters are const and get the const overload, which limits them to the reading methods
    // of TIniFile; the setters get the other one.
    const platform::base::TIniFile& Ini() const;
    platform::base::TIniFile& Ini();

    // Not owned: the owner holds this section in a unique_ptr, so deleting it from here would
    // destroy it twice. File changes of the owner are seen at once because the pointer leads to
    // the owner and not to a path.
    TConfigINI* FOwner;
};

// Where the database is, kept in the general CONFIG section. The three values are read separately
// and joined by StringConexao(), which has no key of its own and so no setter.
class TConfigINIAcessoBanco : public TConfigINIBase {
public:
    using TConfigINIBase::TConfigINIBase;
    CONFIGINI_TEXT(Servidor, "CONFIG", "BancoServidor", "LOCALHOST")
    CONFIGINI_INT(Porta, "CONFIG", "BancoPorta", 3050)
    CONFIGINI_TEXT(Caminho, "CONFIG", "BancoCaminho", "DADOS.FDB")
    // "server:path" when the port is exactly 3050, else "server/port:path".
    QString StringConexao() const;
};

// Options of the sale receipt. Two properties do not carry the name of their key:
// ImprimirCompovante reads "ImprimirComprovante" and utilizaMensagemSecao uses
// "utilizaVendaSecao". The key text is what existing files contain, so a property may be renamed
// freely but changing a key makes stored values fall back to the default.
class TConfigINIComprovanteVenda : public TConfigINIBase {
public:
    using TConfigINIBase::TConfigINIBase;
    CONFIGINI_BOOL(Bobina, "COMPROVANTE", "Bobina", false)
    CONFIGINI_BOOL(BobinaComLogo, "COMPROVANTE", "BobinaComLogo", false)
    CONFIGINI_BOOL(DuasVias, "COMPROVANTE", "DuasVias", true)
    CONFIGINI_BOOL_RO(ImprimirCompovante, "COMPROVANTE", "ImprimirComprovante", true)
    CONFIGINI_BOOL_RO(ImprimirTicket, "COMPROVANTE", "ImprimirTicket", false)
    CONFIGINI_BOOL_RO(PerguntaImprimir, "COMPROVANTE", "PerguntaImprimir", true)
    CONFIGINI_BOOL(PesquisaInicioDescricao, "COMPROVANTE", "PesquisaInicioDescricao", false)
    CONFIGINI_BOOL(RelatorioGrafico, "COMPROVANTE", "RelatorioGrafico", false)
    CONFIGINI_BOOL(utilizaSenhaVenda, "COMPROVANTE", "utilizaSenhaVenda", false)
    CONFIGINI_BOOL(utilizaMensagemSecao, "COMPROVANTE", "utilizaVendaSecao", false)
};

// Options for the SINTEGRA file. The keys drop the "Gerar" of the property names, so
// GerarCupomItens is stored as "CupomItens". Among the flags, GerarNFCe is the one that is off by
// default.
class TConfigINISintegra : public TConfigINIBase {
public:
    using TConfigINIBase::TConfigINIBase;
    CONFIGINI_TEXT(Diretorio, "SINTEGRA", "DirArquivoSintegra", "")
    CONFIGINI_BOOL(GerarCupomItens, "SINTEGRA", "CupomItens", true)
    CONFIGINI_BOOL(GerarCuponsFiscais, "SINTEGRA", "CuponsFiscais", true)
    CONFIGINI_BOOL(GerarInventario, "SINTEGRA", "Inventario", true)
    CONFIGINI_BOOL(GerarNFCe, "SINTEGRA", "NFCe", false)
    CONFIGINI_BOOL(GerarNotaFiscal, "SINTEGRA", "NotaFiscal", true)
    CONFIGINI_BOOL(GerarResumoDiario, "SINTEGRA", "ResumoDiario", true)
    CONFIGINI_BOOL(GerarVendaConsumidor, "SINTEGRA", "VendaConsumidor", true)
};

// Options for printing orders. The section shares several key names with CONDICIONAL, but the
// sections keep them apart, and the defaults differ: without a stored value EmitirEmBobina is true
// here and false there. The key of EmitirOrdemDeEntregaEmBobina is spelled without the "De".
class TConfigINIPedido : public TConfigINIBase {
public:
    using TConfigINIBase::TConfigINIBase;
    CONFIGINI_BOOL(EmitirEmBobina, "PEDIDO", "EmitirEmBobina", true)
    CONFIGINI_BOOL(EmitirOrdemDeEntregaEmBobina, "PEDIDO", "EmitirOrdemEntregaEmBobina", false)
    CONFIGINI_BOOL(ImpressoraMatricial, "PEDIDO", "ImpressoraMatricial", true)
    CONFIGINI_BOOL(MeiaFolha, "PEDIDO", "MeiaFolha", true)
    CONFIGINI_TEXT(OrdemDeEntregaImpressoraParaA4, "PEDIDO", "OrdemDeEntregaImpressoraParaA4", "")
    CONFIGINI_TEXT(OrdemDeEntregaImpressoraParaBobina, "PEDIDO",
                   "OrdemDeEntregaImpressoraParaBobina", "")
};

// Options for labels, stored under CODIGO_BARRA. Porta is a text here, unlike the integer port of
// the database section, so it can hold a port name.
class TConfigINIEtiqueta : public TConfigINIBase {
public:
    using TConfigINIBase::TConfigINIBase;
    CONFIGINI_TEXT(Impressora, "CODIGO_BARRA", "Impressora", "")
    CONFIGINI_BOOL(ImpressoraNormal, "CODIGO_BARRA", "ImpressoraNormal", false)
    CONFIGINI_TEXT(Modelo, "CODIGO_BARRA", "Modelo", "")
    CONFIGINI_TEXT(Porta, "CODIGO_BARRA", "Porta", "")
};

// Options stored under TERMINAL_CONSULTA, not under a section named after the class. Caminho uses
// the key "PathArquivo", which TConfigINI also offers as CaminhoArquivoTCP, so a write through one
// is read through the other.
class TConfigINITCP : public TConfigINIBase {
public:
    using TConfigINIBase::TConfigINIBase;
    CONFIGINI_TEXT(Caminho, "TERMINAL_CONSULTA", "PathArquivo", "")
    CONFIGINI_TEXT(Modelo, "TERMINAL_CONSULTA", "Modelo", "")
    CONFIGINI_TEXT(NomeArquivo, "TERMINAL_CONSULTA", "NomeArquivo", "")
    CONFIGINI_TEXT(Separador, "TERMINAL_CONSULTA", "Separador", "")
};

// Choice of the quotation report. The four flags are separate keys: setting one does not clear the
// others, so the code that uses them decides which wins when several are on.
class TConfigINIOrcamento : public TConfigINIBase {
public:
    using TConfigINIBase::TConfigINIBase;
    CONFIGINI_BOOL(RelatorioMeiaFolha, "ORCAMENTO", "RelatorioMeiaFolha", false)
    CONFIGINI_BOOL(RelatorioBobina, "ORCAMENTO", "RelatorioBobina", false)
    CONFIGINI_BOOL(RelatorioGrafico, "ORCAMENTO", "RelatorioGrafico", false)
    CONFIGINI_BOOL(RelatorioPersonalizado, "ORCAMENTO", "RelatorioPersonalizado", false)
};

// Options for sending the NF-e, spread over two sections: NFE and WEBSERVICE. Look at the section
// in each macro before searching a file by hand. The Ws prefix is dropped in the keys, as in
// WsTimeOut and "TimeOut", except for WsSalvarArquivos, whose key keeps it.
class TConfigINIEnvioNFe : public TConfigINIBase {
public:
    using TConfigINIBase::TConfigINIBase;
    // UltimoNSU, further down, is a text with the default "0" and not an integer, so its digits
    // are not bound by the range of int. The paths, technician data and support contacts default
    // to an empty text, which callers have to take as not configured.
    CONFIGINI_BOOL(AnexarPDF, "NFE", "AnexarPDF", false)
    CONFIGINI_BOOL(CobrancaIgnorarDomingo, "NFE", "CobrancaIgnorarDomingo", true)
    CONFIGINI_BOOL(ConfirmarLeitura, "NFE", "ConfirmarLeitura", false)
    CONFIGINI_BOOL(ForcarTags, "WEBSERVICE", "ForcarTags", true)
    CONFIGINI_TEXT(UltimoNSU, "WEBSERVICE", "UltimoNSU", "0")
    CONFIGINI_INT(WsAguardarConsultaRet, "WEBSERVICE", "AguardarConsultaRet", 5000)
    CONFIGINI_BOOL(WsAjustaAguardaConsultaRet, "WEBSERVICE", "AjustaAguardaConsultaRet", false)
    CONFIGINI_INT(WsIntervaloTentativas, "WEBSERVICE", "IntervaloTentativas", 3000)
    CONFIGINI_BOOL(WsSalvarArquivos, "WEBSERVICE", "WsSalvarArquivos", false)
    CONFIGINI_INT(WsTentativas, "WEBSERVICE", "Tentativas", 10)
    CONFIGINI_INT(WsTimeOut, "WEBSERVICE", "TimeOut", 20000)
    // Where this workstation finds the NF-e certificate (the A1 folder, the PKCS#11 module of
    // the tokens) and the authorities' CA bundle; no secret among them.
    CONFIGINI_TEXT(PastaCertificados, "WEBSERVICE", "PastaCertificados", "")
    CONFIGINI_TEXT(ModuloPKCS11, "WEBSERVICE", "ModuloPKCS11", "")
    CONFIGINI_TEXT(ArquivoCA, "WEBSERVICE", "ArquivoCA", "")
    // A folder of authorities trusted beside the shipped ICP-Brasil bundle when the signature
    // of a document received from outside is checked.
    CONFIGINI_TEXT(PastaConfianca, "WEBSERVICE", "PastaConfianca", "")
    // The responsible technician the NF-e names (infRespTec), values of the deployment.
    CONFIGINI_TEXT(RespTecCNPJ, "NFE", "RespTecCNPJ", "")
    CONFIGINI_TEXT(RespTecContato, "NFE", "RespTecContato", "")
    CONFIGINI_TEXT(RespTecEmail, "NFE", "RespTecEmail", "")
    CONFIGINI_TEXT(RespTecFone, "NFE", "RespTecFone", "")
    // The NF-e e-mail's body: the national portal where a key is checked, and the support
    // e-mail, site and phone of the deployment.
    CONFIGINI_TEXT(PortalNacionalNFe, "NFE", "PortalNacional",
                   "https://www.nfe.fazenda.gov.br/portal")
    CONFIGINI_TEXT(EmailSuporte, "NFE", "EmailSuporte", "")
    CONFIGINI_TEXT(SiteSuporte, "NFE", "SiteSuporte", "")
    CONFIGINI_TEXT(FoneSuporte, "NFE", "FoneSuporte", "")
};

// Options for printing service orders. MeiaFolha also exists in the PEDIDO section with the
// opposite default: it is false here and true there.
class TConfigINIOrdemServico : public TConfigINIBase {
public:
    using TConfigINIBase::TConfigINIBase;
    CONFIGINI_BOOL(ImpressaoGrafica, "ORDEM_SERVICO", "ImpressaoGrafica", true)
    CONFIGINI_BOOL(MeiaFolha, "ORDEM_SERVICO", "MeiaFolha", false)
};

// Options for the export to Alterdata. An empty Diretorio means no folder has been stored; the
// company code starts at 1 and both directions are exported unless turned off.
class TConfigINIExportadorAlterdata : public TConfigINIBase {
public:
    using TConfigINIBase::TConfigINIBase;
    CONFIGINI_INT(CodigoEmpresa, "EXPORTAR_ALTERDATA", "CodigoEmpresa", 1)
    CONFIGINI_TEXT(Diretorio, "EXPORTAR_ALTERDATA", "Diretorio", "")
    CONFIGINI_BOOL(GerarEntradas, "EXPORTAR_ALTERDATA", "GerarEntradas", true)
    CONFIGINI_BOOL(GerarSaidas, "EXPORTAR_ALTERDATA", "GerarSaidas", true)
};

// One printer per place of use, each a text. Nothing here checks that a name belongs to an
// installed printer, and a place without a stored value gives an empty text.
class TConfigImpressoras : public TConfigINIBase {
public:
    using TConfigINIBase::TConfigINIBase;
    CONFIGINI_TEXT(Caixa, "IMPRESSORAS", "Caixa", "")
    CONFIGINI_TEXT(Copa, "IMPRESSORAS", "Copa", "")
    CONFIGINI_TEXT(Cozinha, "IMPRESSORAS", "Cozinha", "")
    CONFIGINI_TEXT(GS1, "IMPRESSORAS", "GS1", "")
};

// Options for sending the CT-e. AnexarPDF and ConfirmarLeitura have the same key names as in the
// NFE section, but the CTE section gives them separate values.
class TConfigINIEnvioCTe : public TConfigINIBase {
public:
    using TConfigINIBase::TConfigINIBase;
    CONFIGINI_BOOL(AnexarPDF, "CTE", "AnexarPDF", false)
    CONFIGINI_BOOL(ConfirmarLeitura, "CTE", "ConfirmarLeitura", false)
    CONFIGINI_TEXT(PathPDF, "CTE", "PathPDF", "")
    CONFIGINI_TEXT(PathXML, "CTE", "PathXML", "")
    // The national CT-e portal named by the DACTE and the CT-e e-mail's body.
    CONFIGINI_TEXT(PortalNacional, "CTE", "PortalNacional", "https://www.cte.fazenda.gov.br/portal")
};

// The property is ImpressaoGrafica but its key is "ImpressoraGrafica"; the service order section
// uses "ImpressaoGrafica" for both. Copying the key from one section to the other would lose the
// stored choice.
class TConfigINIComprovateRecebimento : public TConfigINIBase {
public:
    using TConfigINIBase::TConfigINIBase;
    CONFIGINI_BOOL(ImpressaoGrafica, "COMPROVANTE_RECEBIMENTO", "ImpressoraGrafica", true)
};

// General options of service orders, in a section of their own beside ORDEM_SERVICO.
// DispensaEntregaObjeto can only be read here, so it is changed by editing the file.
class TConfigINIOSGeral : public TConfigINIBase {
public:
    using TConfigINIBase::TConfigINIBase;
    CONFIGINI_BOOL(AgruparProdServ, "OSGERAL", "AgruparProdServ", true)
    CONFIGINI_BOOL_RO(DispensaEntregaObjeto, "OSGERAL", "DispensaEntregaObjeto", false)
};

// Customer options. The only key is read only and off until the file turns it on.
class TConfigINIClientes : public TConfigINIBase {
public:
    using TConfigINIBase::TConfigINIBase;
    CONFIGINI_BOOL_RO(ValidarCadastro, "CLIENTES", "ValidarCadastro", false)
};

// The two code properties are stored under each other's keys; existing files rely on it.
class TConfigINISpedFiscal : public TConfigINIBase {
public:
    using TConfigINIBase::TConfigINIBase;
    // The keys of the three credit flags say "Aproveita" and "Credito" where the properties say
    // "Aproveitar" and "Creditos". IndicadorAtividade and Perfil hold a code and its description
    // in one text, such as "A - Perfil A", so comparing them with the bare code "A" does not
    // match.
    CONFIGINI_BOOL(AproveitarCreditosIPI, "SPEDFISCAL", "AproveitaCreditoIPI", false)
    CONFIGINI_BOOL(AproveitarCreditosICMS, "SPEDFISCAL", "AproveitaCreditoICMS", false)
    CONFIGINI_BOOL(AproveitarCreditosICMSST, "SPEDFISCAL", "AproveitaCreditoICMSST", false)
    CONFIGINI_TEXT(CodigoRecolhidoRecolher, "SPEDFISCAL", "CodigoAjusteApuracao", "")
    CONFIGINI_TEXT(CodigoAjusteBeneficio, "SPEDFISCAL", "CodigoIcmsRecolhidoRecolher", "")
    CONFIGINI_TEXT(CodigoIPIIndicadorPeriodo, "SPEDFISCAL", "CodigoIPIIndicadorPeriodo", "")
    CONFIGINI_TEXT(CodigoReceita, "SPEDFISCAL", "CodigoReceita", "")
    CONFIGINI_BOOL_RO(GerarApuracao, "SPEDFISCAL", "GerarApuracao", true)
    CONFIGINI_BOOL(GerarCUF, "SPEDFISCAL", "GerarCUF", false)
    CONFIGINI_BOOL(GerarEntradas, "SPEDFISCAL", "GerarEntradas", false)
    CONFIGINI_BOOL(GerarInformacoesCartao, "SPEDFISCAL", "GerarInformacoesCartao", false)
    CONFIGINI_BOOL(GerarNFCe, "SPEDFISCAL", "GerarNFCE", false)
    CONFIGINI_BOOL(GerarSaidas, "SPEDFISCAL", "GerarSaidas", false)
    CONFIGINI_BOOL(GerarSaidasA1, "SPEDFISCAL", "GerarSaidasA1", false)
    CONFIGINI_BOOL(GerarSAT, "SPEDFISCAL", "GerarSAT", false)
    CONFIGINI_TEXT(IndicadorAtividade, "SPEDFISCAL", "IndicadorAtividade",
                   "0 - Industrial ou equiparado a industrial")
    CONFIGINI_TEXT(Perfil, "SPEDFISCAL", "Perfil", "A - Perfil A")
    CONFIGINI_BOOL(SomarIPIBaseICMS, "SPEDFISCAL", "SomarIPIBaseICMS", false)
};

// Options for the SPED Contribuições file. CodigoContribuicao defaults to a single space and not
// to an empty text, so isEmpty() is false for the default. The key of GerarNFCe is written
// "GerarNFCE", with a capital E.
class TConfigINISpedContribuicoes : public TConfigINIBase {
public:
    using TConfigINIBase::TConfigINIBase;
    CONFIGINI_TEXT(CodigoContribuicao, "SPEDCONTRIBUICOES", "CodigoContribuicao", " ")
    CONFIGINI_TEXT(CodigoReceitaCofins, "SPEDCONTRIBUICOES", "CodigoReceitaCofins", "")
    CONFIGINI_TEXT(CodigoReceitaPis, "SPEDCONTRIBUICOES", "CodigoReceitaPis", "")
    CONFIGINI_BOOL(GerarECF, "SPEDCONTRIBUICOES", "GerarECF", false)
    CONFIGINI_BOOL(GerarNFCe, "SPEDCONTRIBUICOES", "GerarNFCE", false)
    CONFIGINI_BOOL(GerarNFE, "SPEDCONTRIBUICOES", "GerarNFE", false)
    CONFIGINI_BOOL(GerarNFEP, "SPEDCONTRIBUICOES", "GerarNFEP", false)
    CONFIGINI_BOOL(GerarNFS, "SPEDCONTRIBUICOES", "GerarNFS", false)
    CONFIGINI_BOOL(GerarNFSA1, "SPEDCONTRIBUICOES", "GerarNFSA1", false)
    // The receipt of the file a rectifying file replaces (41 characters).
    CONFIGINI_TEXT(NumeroReciboAnterior, "SPEDCONTRIBUICOES", "NumeroReciboAnterior", "")
};

// The shift's only option, off by default.
class TConfigINICaixaTurno : public TConfigINIBase {
public:
    using TConfigINIBase::TConfigINIBase;
    CONFIGINI_BOOL(SangriaFechamento, "CAIXATURNO", "SangriaFechamento", false)
};

// Choices for the card closing screen, stored under FECHACARTAO. In spite of their similar names,
// ExibirNatureza and ExibirBanco are integers starting at 0, and only ExibirParcela is a flag; its
// key is "Parcelamento".
class TConfigINICartaoRecebe : public TConfigINIBase {
public:
    using TConfigINIBase::TConfigINIBase;
    CONFIGINI_INT(ExibirNatureza, "FECHACARTAO", "Natureza", 0)
    CONFIGINI_INT(ExibirBanco, "FECHACARTAO", "Banco", 0)
    CONFIGINI_BOOL(ExibirParcela, "FECHACARTAO", "Parcelamento", false)
};

// The values last used for GS1 labels, kept between runs. The two dates have no default, so check
// isValid() before using them. Their keys are spelled differently from the properties:
// "UltimoDtFabricacao" and "dtaEntrega".
class TconfigINIEtiquetasGS1 : public TConfigINIBase {
public:
    using TConfigINIBase::TConfigINIBase;
    CONFIGINI_TEXT(Modelo, "ETIQUETASGS1", "Modelo", "GPA ( SIF )")
    CONFIGINI_DATE(UltimaDtFabricaco, "ETIQUETASGS1", "UltimoDtFabricacao")
    CONFIGINI_TEXT(UltimoLote, "ETIQUETASGS1", "UltimoLote", "")
    CONFIGINI_INT(UltimoProduto, "ETIQUETASGS1", "UltimoProduto", 0)
    CONFIGINI_DATE(DtaEntrega, "ETIQUETASGS1", "dtaEntrega")
};

// The same printing choices as PEDIDO, stored apart, with all flags off by default.
// ValidarLimiteCredito is stored under "ControlaLimiteCredito".
class TConfigINICondicional : public TConfigINIBase {
public:
    using TConfigINIBase::TConfigINIBase;
    CONFIGINI_BOOL(EmitirEmBobina, "CONDICIONAL", "EmitirEmBobina", false)
    CONFIGINI_BOOL(EmitirOrdemDeEntregaEmBobina, "CONDICIONAL", "EmitirOrdemEntregaEmBobina", false)
    CONFIGINI_BOOL(EmitirPromissoria, "CONDICIONAL", "EmitirPromissoria", false)
    CONFIGINI_TEXT(OrdemDeEntregaImpressoraParaA4, "CONDICIONAL", "OrdemDeEntregaImpressoraParaA4",
                   "")
    CONFIGINI_TEXT(OrdemDeEntregaImpressoraParaBobina, "CONDICIONAL",
                   "OrdemDeEntregaImpressoraParaBobina", "")
    CONFIGINI_BOOL(RelConfGrafico, "CONDICIONAL", "RelConfGrafico", false)
    CONFIGINI_BOOL(ValidarLimiteCredito, "CONDICIONAL", "ControlaLimiteCredito", false)
};

// ExibirSituacao is a free text starting at "T"; nothing here limits it to known letters. The key
// of the read-only flag is "QuestionarLancamentoDuplicata", with another verb form and in the
// singular.
class TConfigINIEntradas : public TConfigINIBase {
public:
    using TConfigINIBase::TConfigINIBase;
    CONFIGINI_TEXT(ExibirSituacao, "ENTRADAS", "ExibirSituacao", "T")
    CONFIGINI_BOOL_RO(QuestionaLancamentoDuplicatas, "ENTRADAS", "QuestionarLancamentoDuplicata",
                      false)
};

// The national NFS-e: the production address of the service's version 2, which alone makes
// production send the technical note 009 v1.02 groups (empty: production stays on v1.01).
class TConfigININFSe : public TConfigINIBase {
public:
    using TConfigINIBase::TConfigINIBase;
    CONFIGINI_TEXT(EnderecoProducaoV2, "NFSE", "EnderecoProducaoV2", "")
    // CNPJs (separated by ";") of holders whose certificate signs for the national NFS-e
    // environment, beside the ones the program ships.
    CONFIGINI_TEXT(TitularesAutoridade, "NFSE", "TitularesAutoridade", "")
};

// The section name has an underscore, IMPORTAR_NFE. While the flag is absent, the current date is
// not chosen as the entry date.
class TConfigINIImportarNFE : public TConfigINIBase {
public:
    using TConfigINIBase::TConfigINIBase;
    CONFIGINI_BOOL(UtilizarDataAtualParaDataEntrada, "IMPORTAR_NFE",
                   "UtilizarDataAtualParaDataEntrada", false)
};

// Typed access to config.ini: one property per key, grouped in section objects
// (config.AcessoBanco().Servidor()). Nothing is cached; see platform::base::TIniFile.
class TConfigINI : public platform::base::TIniFile {
public:
    // Binds to the file (nothing is read yet) and creates the section objects.
    explicit TConfigINI(const QString& fileName);
    // Defined in the .cpp file, where it frees the sections explicitly. With unique_ptr members
    // the class cannot be copied either, which fits the sections, as each points back to this one
    // object.
    ~TConfigINI() override;

    // The sections exist from the end of the constructor to the destructor, so the pointers are
    // not tested. The returned references are not const: even a const TConfigINI gives sections
    // whose setters write to the file.
    TConfigINIAcessoBanco& AcessoBanco() const { return *FAcessoBanco; }
    TConfigINIComprovanteVenda& ComprovanteVenda() const { return *FComprovanteVenda; }
    TConfigINISintegra& Sintegra() const { return *FSintegra; }
    TConfigINIPedido& Pedido() const { return *FPedido; }
    TConfigINIEtiqueta& Etiqueta() const { return *FEtiqueta; }
    TConfigINITCP& TCP() const { return *FTCP; }
    TConfigINIOrcamento& Orcamento() const { return *FOrcamento; }
    TConfigINIEnvioNFe& EnvioNFe() const { return *FEnvioNFe; }
    TConfigINIOrdemServico& OrdemServico() const { return *FOrdemServico; }
    TConfigINIExportadorAlterdata& ExportadorAlterdata() const { return *FExportadorAlterdata; }
    TConfigImpressoras& Impressoras() const { return *FImpressoras; }
    TConfigINIEnvioCTe& EnvioCTe() const { return *FEnvioCTe; }
    TConfigINIComprovateRecebimento& ComprovanteRebimento() const { return *FComprovanteRebimento; }
    TConfigINIOSGeral& OSGeral() const { return *FOSGeral; }
    TConfigINIClientes& Clientes() const { return *FClientes; }
    TConfigINISpedFiscal& SpedFiscal() const { return *FSpedFiscal; }
    TConfigINISpedContribuicoes& SpedContribuicoes() const { return *FSpedContribuicoes; }
    TConfigINICaixaTurno& CaixaTurno() const { return *FCaixaTurno; }
    TConfigINICartaoRecebe& CartaoRecebe() const { return *FCartaoRecebe; }
    TconfigINIEtiquetasGS1& EtiquetasGS1() const { return *FEtiquetasGS1; }
    TConfigINICondicional& Condicional() const { return *FCondicional; }
    TConfigINIEntradas& Entradas() const { return *FEntradas; }
    TConfigINIImportarNFE& ImportarNFE() const { return *FImportarNFE; }
    TConfigININFSe& NFSe() const { return *FNFSe; }

    // Debug has no setter, so it is switched through WriteString or by editing the file. As it is
    // read at each call, a change takes effect without a restart.
    CONFIGINI_BOOL_RO(Debug, "CONFIG", "Debug", false)
    CONFIGINI_BOOL(UtilizaTCP, "CONFIG", "UtilizaTCP", false)
    CONFIGINI_BOOL(UtilizaTelaVenda, "CONFIG", "UtilizaTelaVenda", false)
    CONFIGINI_BOOL(UtilizaPreVenda, "CONFIG", "UtilizaPreVenda", false)
    CONFIGINI_TEXT(Banco, "CONFIG", "CodigoBanco", "")
    CONFIGINI_TEXT(Agencia, "CONFIG", "Agencia", "")
    // The same key as TCP().Caminho().
    CONFIGINI_TEXT(CaminhoArquivoTCP, "TERMINAL_CONSULTA", "PathArquivo", "")

private:
    // Lets the property macros work in this class as they do in the sections: here the object
    // itself is the file. Private, because outside code can call the TIniFile methods directly.
    const platform::base::TIniFile& Ini() const { return *this; }
    platform::base::TIniFile& Ini() { return *this; }

    // Members are initialized in this order whatever the constructor's list says, so keep the two
    // lists and the resets in the destructor in the same order when adding a section.
    std::unique_ptr<TConfigINIAcessoBanco> FAcessoBanco;
    std::unique_ptr<TConfigINIComprovanteVenda> FComprovanteVenda;
    std::unique_ptr<TConfigINISintegra> FSintegra;
    std::unique_ptr<TConfigINIPedido> FPedido;
    std::unique_ptr<TConfigINIEtiqueta> FEtiqueta;
    std::unique_ptr<TConfigINITCP> FTCP;
    std::unique_ptr<TConfigINIOrcamento> FOrcamento;
    std::unique_ptr<TConfigINIEnvioNFe> FEnvioNFe;
    std::unique_ptr<TConfigINIOrdemServico> FOrdemServico;
    std::unique_ptr<TConfigINIExportadorAlterdata> FExportadorAlterdata;
    std::unique_ptr<TConfigImpressoras> FImpressoras;
    std::unique_ptr<TConfigINIEnvioCTe> FEnvioCTe;
    std::unique_ptr<TConfigINIComprovateRecebimento> FComprovanteRebimento;
    std::unique_ptr<TConfigINIOSGeral> FOSGeral;
    std::unique_ptr<TConfigINIClientes> FClientes;
    std::unique_ptr<TConfigINISpedFiscal> FSpedFiscal;
    std::unique_ptr<TConfigINISpedContribuicoes> FSpedContribuicoes;
    std::unique_ptr<TConfigINICaixaTurno> FCaixaTurno;
    std::unique_ptr<TConfigINICartaoRecebe> FCartaoRecebe;
    std::unique_ptr<TconfigINIEtiquetasGS1> FEtiquetasGS1;
    std::unique_ptr<TConfigINICondicional> FCondicional;
    std::unique_ptr<TConfigINIEntradas> FEntradas;
    std::unique_ptr<TConfigINIImportarNFE> FImportarNFE;
    std::unique_ptr<TConfigININFSe> FNFSe;
};

// The program's settings: created on first use on "config.ini" in the program's folder.
TConfigINI& ConfigINI();
// Re-points the program's settings to another file (the program entry, tests). References
// taken from ConfigINI() stay valid.
void UsarArquivoConfigINI(const QString& path);

}  // namespace framework

#undef CONFIGINI_PROP_RO
#undef CONFIGINI_PROP
#undef CONFIGINI_TEXT
#undef CONFIGINI_TEXT_RO
#undef CONFIGINI_INT
#undef CONFIGINI_BOOL
#undef CONFIGINI_BOOL_RO
#undef CONFIGINI_DATE
