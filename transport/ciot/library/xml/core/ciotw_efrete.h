#pragma once

#include <QString>
#include <QVariant>

#include "transport/ciot/library/model/core/ciot_partes.h"
#include "transport/ciot/library/xml/core/ciotw.h"

// The e-Frete writer: the SOAP body of the operation named by CIOT.Integradora.Operacao, with
// the namespace prefixes that the envelope declares. Problems never raise: they become alert
// lines of the generator and GerarXml answers false.

namespace transport::ciot {

class TCIOTW_eFrete : public TCIOTWClass {
public:
    using TCIOTWClass::TCIOTWClass;

    QString ObterNomeArquivo() override;
    // The request of the current operation into Gerador().ArquivoFormatoXML; true when no
    // alert was recorded. Operations without an e-Frete request give an empty text and true.
    bool GerarXml() override;
    QString NomeClasse() const override;

    TVersaoCIOT VersaoDF = TVersaoCIOT::ve500;  // not read here
    int Versao() const { return fversao_; }     // the version last written by GerarIntegradora

    // The address and phones groups: outer prefix P, inner prefix Q, identifiers and bounds.
    struct TFormatoEnderecoTelefones {
        const char* p;
        const char* q;
        const char* idEndereco;
        const char* idCampos[6];  // Bairro, Rua, Numero, Complemento, CEP, CodigoMunicipio
        int cepMin, cepMax;
        int municipioMin, municipioMax;
        const char* idTelefones;
        const char* idTelefone[9];  // Celular, DDD, Numero; Fixo ...; Fax ...
        int ocorrenciasTelefone;
    };

private:
    // One request of the dispatch table; corpo empty for the requests whose body comes with
    // the transport-operation, trip, payment and closing groups.
    struct TRequisicao {
        TpOperacao operacao;
        const char* raiz;
        const char* prefixoRaiz;
        const char* requisicao;
        const char* prefixoRequisicao;
        const char* idRequisicao;
        const char* prefixoIdentificacao;  // empty: the request writes its own fields
        int versao;                        // negative: by environment (4 in production, else 3)
        void (TCIOTW_eFrete::*corpo)();
    };

    static const TRequisicao* Requisicao(TpOperacao operacao);

    void Campo(dfe::TFxTipoCampo tipo, const char* id, const char* tag, int min, int max,
               int ocorrencias, const QVariant& valor, const QString& descricao = QString());
    // A credential: its length alerts show "[***]" instead of the value.
    void CampoSigiloso(const char* id, const char* tag, int min, int max, int ocorrencias,
                       const QString& valor);
    void Grupo(const char* tag, const char* id = "");
    void FimGrupo(const char* tag);

    void GerarIntegradora(int versao, const char* prefixo);
    void GerarEndereco(const TEndereco& endereco, const TFormatoEnderecoTelefones& f);
    void GerarTelefones(const TTelefones& telefones, const TFormatoEnderecoTelefones& f);
    void GerarTelefone(const char* grupo, const TTelefone& telefone, const char* const* ids,
                       int ocorrencias);
    void GerarPlacasVeiculos(const QString& prefixo);
    // The note list of the unloading and settlement requests; ids: NotasFiscais, NotaFiscal,
    // Numero, Serie, QuantidadeDaMercadoriaNoDesembarque.
    void GerarNotas(const TNotaFiscalCollection& notas, const char* const* ids);

    void GerarLogin();
    void GerarLogout();
    void GerarCadastroProprietario();
    void GerarCadastroVeiculo();
    void GerarCadastroMotorista();
    void GerarObterCodigoIOT();
    void GerarObterPdf();
    void GerarRetificacao();
    void GerarCancelamento();
    void GerarCancelamentoPagamento();
    void GerarAlteracaoDataLiberacao();
    void GerarQuantidadeDesembarque();
    void GerarPagamentoQuitacao();
    void GerarNada();

    int fversao_ = 0;
};

}  // namespace transport::ciot
