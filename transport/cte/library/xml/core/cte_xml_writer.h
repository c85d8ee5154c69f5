#pragma once

#include <QString>
#include <vector>

#include "dfe/rtc/core/rtc_xml_writer.h"
#include "transport/cte/library/conversions/core/conversao_cte.h"
#include "transport/cte/library/model/core/cte.h"
#include "transport/shared/xml/core/campos_escrita_transporte.h"

// Writes a CT-e model as its XML: a CT-e (root CTe), CT-e OS (CTeOS), GTV-e (GTVe) or
// simplified CT-e (CTeSimp), wrapped in its processed-document element once the model holds a
// protocol. Bad content never stops the run: each problem becomes a line of ListaDeAlertas and
// the element is still written; the schema, checked before sending, is the gate. A run writes
// back into the model the Id and key parts (infCTe.Id, ide.cCT, ide.cDV), the signature URI and
// a country 1058 where a party's address held 0.

namespace transport::cte {

using dfe::TFxTagAssinatura;
using dfe::TFxTipoCampo;
using dfe::TFxXmlNode;
using dfe::TGerargIBSCBSEgTribSN;

inline constexpr const char* kCTeNamespace = "http://www.portalfiscal.inf.br/cte";
// The description of the alerts of a referenced document's key.
inline constexpr const char* kDescChaveNFe = "Chave de acesso das NF-e referenciadas";

class TCTeXmlWriterOptions : public dfe::TFxXmlWriterOptions {
public:
    bool AjustarTagNro = false;
    bool GerarTagIPIparaNaoTributado = true;  // not read by the CT-e writer
    bool NormatizarMunicipios = false;
    TFxTagAssinatura GerarTagAssinatura = TFxTagAssinatura::taSomenteSeAssinada;
    QString PathArquivoMunicipios;
    bool ValidarInscricoes = false;
    bool ValidarListaServicos = false;  // not read by the CT-e writer
    TGerargIBSCBSEgTribSN GerargIBSCBSEgTribSN = TGerargIBSCBSEgTribSN::fggSomentegIBSCBS;
};

class TCTeXmlWriter : public dfe::TDFeRTCXmlWriter {
public:
    // The model is not owned; it must outlive the writer.
    explicit TCTeXmlWriter(TCTe& cte);

    // The CT-e options; the shared ones among them reach the field writer at every run.
    TCTeXmlWriterOptions& Opcoes() { return opcoes_; }
    const TCTeXmlWriterOptions& Opcoes() const { return opcoes_; }
    TCTe& CTe() { return cte_; }

    bool GerarXml() override;
    // The key digits of infCTe.Id followed by "-cte.xml".
    QString ObterNomeArquivo() const override;

    // Set by the caller; VersaoDF and ModeloDF are recomputed by every run.
    TVersaoCTe VersaoDF = TVersaoCTe::ve400;
    TModeloCTe ModeloDF = TModeloCTe::moCTe;
    dfe::TFxTipoAmbiente tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
    dfe::TFxTipoEmissao tpEmis = dfe::TFxTipoEmissao::teNormal;
    int IdCSRT = 0;
    QString CSRT;  // secret of the issuer's configuration: never written, only its hash
    // The key of the last run.
    QString ChaveCTe;

    // A date-time with the UTC offset of a state code (90 and 91 count as "DF"), from the
    // process-wide time-zone settings: "2026-03-02T12:00:00-03:00".
    static QString DataHoraComOffset(TDateTime valor, int cUF);

    // The municipality an address writes: abroad 9999999 / "EXTERIOR" / "EX"; with
    // NormatizarMunicipios a missing code or name is completed from the municipality table.
    void NormatizarMunicipio(int& cMun, QString& xMun, QString& uf, int cPais) const;

    // Shared writers of the party groups (also used by the later groups).
    TNo Gerar_IE(const QString& ie, const QString& uf);
    TNo Gerar_Endereco(const QString& nome, TEndereco& endereco);

protected:
    // Identification and complement.
    TNo Gerar_ide();
    TNo Gerar_toma3();
    TNo Gerar_toma4();
    std::vector<TNo> Gerar_infPercurso();
    TNo Gerar_gMultaJuros();
    TNo Gerar_tpPagAnt();
    // tpPagAnt and gPagAntecipado of a CT-e OS, which its layout holds at the end of infCte.
    std::vector<TNo> Gerar_PagAntecipadoOS();
    TNo Gerar_gPagAntecipadoCTe();
    bool EntregaEscrita() const;
    bool FluxoEscrito() const;
    TNo Gerar_compl();
    TNo Gerar_fluxo();
    TNo Gerar_Entrega();
    std::vector<TNo> Gerar_ObsCont(const TObsContCollection& lista, const char* tag,
                                   const QString& descLimite);

    // Parties.
    TNo Gerar_emit();
    TNo Gerar_enderEmit();
    TNo Gerar_rem();
    TNo Gerar_exped();
    TNo Gerar_receb();
    TNo Gerar_dest();
    TNo Gerar_toma();
    // A party of the document, address included: the sender adds its fantasy name (xFant)
    // before the phone, the recipient its SUFRAMA registration (isuf) after it.
    TNo Gerar_ParteSimples(const QString& nome, const QString& nomeEndereco, const QString& cnpjCpf,
                           const QString& ie, const QString& xNome, const QString& fone,
                           const QString& email, TEndereco& endereco,
                           const QString* xFant = nullptr, const QString* isuf = nullptr);
    // The same for a party of the model, none when it has neither document nor name.
    template <class Participante>
    TNo Gerar_Participante(const char* nome, const char* nomeEndereco, Participante& p,
                           TEndereco& endereco, const QString* xFant = nullptr,
                           const QString* isuf = nullptr);
    void Gerar_ISUF(TFxXmlNode* n, const QString& isuf);
    // What closes a party: its phone, the SUFRAMA registration where it has one, its address
    // and its e-mail, with the phone's and e-mail's ids of the group.
    struct IdsContato {
        const char* fone;
        const char* email;
    };
    void Gerar_Contato(TFxXmlNode* n, const IdsContato& ids, const QString& fone,
                       const QString* isuf, const QString& nomeEndereco, TEndereco& endereco,
                       const QString& email);

    // Values and taxes.
    TNo Gerar_vPrest();
    // The service's total, net and receivable values under the group's tags, alike in vPrest,
    // in a simplified CT-e's entry and in its total.
    void Gerar_ValoresPrestacao(TFxXmlNode* n, const char* const (&tags)[3], Currency vTPrest,
                                Currency vTPrestLiq, Currency vRec);
    std::vector<TNo> Gerar_Comp(const TCompCollection& lista);
    TNo Gerar_imp();
    TNo Gerar_ICMS();
    void Gerar_Desoneracao(TFxXmlNode* n, double vICMSDeson, const QString& cBenef);
    TNo Gerar_ICMSUFFim();
    TNo Gerar_infTribFed();

    // Normal content.
    TNo Gerar_infCTeNorm();
    TNo Gerar_infServico();
    std::vector<TNo> Gerar_infDocRef();
    std::vector<TNo> Gerar_seg();
    TNo Gerar_infCarga(const TInfCarga& carga);
    TNo Gerar_infDoc();
    std::vector<TNo> Gerar_infNF(const TInfNFCollection& lista);
    std::vector<TNo> Gerar_infNFe(const TInfNFeCollection& lista);
    std::vector<TNo> Gerar_infOutros(const TInfOutrosCollection& lista);
    void Gerar_PIN(TFxXmlNode* n, const char* id, const QString& pin);
    template <class Nota>
    void Gerar_FimDocumento(TFxXmlNode* n, const char* idPIN, const char* idPrev, const Nota& d);
    void Gerar_Unidades(TFxXmlNode* n, const TinfUnidCargaCollection& cargas,
                        const TinfUnidTranspCollection& transportes);
    std::vector<TNo> Gerar_infUnidCarga(const TinfUnidCargaCollection& lista);
    TNo Gerar_docAnt();
    TNo Gerar_idDocAnt(const TIdDocAntCollectionItem& item);
    std::vector<TNo> Gerar_peri(const TPeriCollection& lista, const char* idLimite,
                                const char* idONU);
    std::vector<TNo> Gerar_veicNovos();
    TNo Gerar_cobr(const TCobr& cobr);
    TNo Gerar_infCteSub(const TInfCteSub& sub);
    TNo Gerar_tomaICMS(const TTomaICMS& toma);
    // A referenced key (the 44 digits of an Id), with "Conteúdo inválido" when it is filled and
    // not valid.
    TNo Gerar_ChaveRef(const char* id, const char* tag, const QString& chave,
                       const QString& descricao = QStringLiteral("Chave do DFe"),
                       const QString& descricaoAlerta = kDescChaveNFe);
    TNo Gerar_infServVinc();
    std::vector<TNo> Gerar_infGTVe();

    // Modals.
    TNo Gerar_infModal();
    TNo Gerar_rodo(const TRodo& rodo);
    TNo Gerar_veicRodo(const TVeicCollectionItem& veic);
    TNo Gerar_rodoOS(const TRodoOS& rodo);
    TNo Gerar_aereo(const TAereo& aereo);
    TNo Gerar_natCarga(const TNatCarga& carga);
    TNo Gerar_tarifa(const TTarifa& tarifa);
    TNo Gerar_aquav(const TAquav& aquav);
    TNo Gerar_detCont(const TdetContCollectionItem& cont);
    TNo Gerar_ferrov(const TFerrov& ferrov);
    std::vector<TNo> Gerar_ferroEnv(const TFerroEnvCollection& lista);
    TNo Gerar_duto(const TDuto& duto);
    TNo Gerar_multimodal(const TMultimodal& multimodal);
    TNo Gerar_RNTRC(const char* id, const QString& rntrc);
    // A UF of the modal groups, checked with ValidarUF (an optional one only when filled).
    void Gerar_UFModal(TFxXmlNode* n, const char* id, const QString& uf, int ocorrencia);

    // GTV-e, simplified CT-e and closing groups.
    TNo Gerar_EnderecoEmit(const QString& nome, const TEnderEmit& endereco, const char* idFone);
    // The lines every address kind writes, xLgr to UF, with the municipality normalised for
    // the country given (TEndereco and TEnderEmit).
    template <class E>
    void Gerar_Logradouro(TFxXmlNode* n, const E& endereco, int cPais);
    TNo Gerar_origem();
    TNo Gerar_destino();
    TNo Gerar_detGTV();
    std::vector<TNo> Gerar_det();
    std::vector<TNo> Gerar_infDocAnt(const TinfDocAntCollection& lista);
    TNo Gerar_total();
    std::vector<TNo> Gerar_infCteComp();
    TNo Gerar_infCteAnu();
    std::vector<TNo> Gerar_autXML();
    TNo Gerar_infRespTec();
    // "Conteúdo inválido" for a key that is filled and not valid.
    void ConferirChave(const QString& chave, const char* id, const char* tag,
                       const QString& descricao);

    // Frame.
    TNo Gerar_infCTeSupl();
    TNo Gerar_protCTe();

    // The digits 0-9 of the text, in order.
    static QString Digitos(const QString& s);
    // A date or date-time of the model as the date kinds take it.
    static QVariant Data(TDateTime valor) { return DataDoCampo(valor); }
    bool Versao4() const { return VersaoDF == TVersaoCTe::ve400; }
    bool Versao2() const { return VersaoDF == TVersaoCTe::ve200; }
    QString TextoVersao() const;
    // "Conteúdo inválido" for a validated element that failed its check.
    void Invalido(const char* id, const char* tag, const QString& descricao);
    // The repetition alert of a list longer than its maximum.
    void ConferirOcorrencias(int quantidade, int maximo, const char* id, const char* tag,
                             const QString& descricao = QString());

private:
    void PrepararExecucao();
    void CalcularChave();
    void AnexarGrupos(TFxXmlNode* inf);
    // Start of a party: the document (CNPJ/CPF, or the zeroed CNPJ of a party abroad), IE and
    // name, in the pattern rem, exped, receb, dest, toma and toma4 share.
    struct Parte {
        const char* idCNPJ;
        const char* idCPF;
        const char* idNome;
        const QString& CNPJCPF;
        const QString& IE;
        const QString& UF;
        int cPais;
        QString xNome;
    };
    void Gerar_Parte(TFxXmlNode* n, const Parte& p);

    TCTe& cte_;
    TCTeXmlWriterOptions opcoes_;
};

}  // namespace transport::cte
