#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"

// What a request of the transport documents keeps of its answer's identification: the layout
// version, the environment, the application, the status with its reason and the state, with
// their getters, their emptying before a call and their copy out of an answer's reader.

namespace transport::webservice {

// The log lines of an answer's identification: "Versão Layout", "Ambiente", "Versão
// Aplicativo", "Status Código", "Status Descrição" and "UF", each ending in CRLF.
QString LinhasLogIdentificacao(const QString& versao, dfe::TFxTipoAmbiente tpAmb,
                               const QString& verAplic, const QString& status,
                               const QString& descricao, int cUF);

// An answer's identification emptied: the version, application, status and reason; with
// settings, the environment and the state are theirs again.
template <class Configuracoes>
void LimparIdentificacao(QString& versao, QString& verAplic, int& cStat, QString& xMotivo,
                         dfe::TFxTipoAmbiente& tpAmb, int& cUF, const Configuracoes* c) {
    versao.clear();
    verAplic.clear();
    cStat = 0;
    xMotivo.clear();
    if (c) {
        tpAmb = c->WebServices().Ambiente;
        cUF = c->WebServices().UFCodigo();
    }
}

class TIdentificacaoResposta {
public:
    QString versao() const { return versao_; }
    dfe::TFxTipoAmbiente TpAmb() const { return tpAmb_; }
    QString verAplic() const { return verAplic_; }
    int cStat() const { return cStat_; }
    int cUF() const { return cUF_; }
    QString xMotivo() const { return xMotivo_; }

protected:
    // The version, application, status and reason emptied; with settings, the environment and
    // the state are theirs again.
    template <class Configuracoes>
    void LimparIdentificacao(const Configuracoes* c) {
        webservice::LimparIdentificacao(versao_, verAplic_, cStat_, xMotivo_, tpAmb_, cUF_, c);
    }
    QString LinhasLogIdentificacao() const {
        return webservice::LinhasLogIdentificacao(versao_, tpAmb_, verAplic_,
                                                  QString::number(cStat_), xMotivo_, cUF_);
    }
    // The six fields as an answer's reader gives them.
    template <class Ret>
    void CopiarIdentificacao(const Ret& ret) {
        versao_ = ret.versao;
        tpAmb_ = ret.tpAmb;
        verAplic_ = ret.verAplic;
        cStat_ = ret.cStat;
        cUF_ = ret.cUF;
        xMotivo_ = ret.xMotivo;
    }

    QString versao_, verAplic_, xMotivo_;
    dfe::TFxTipoAmbiente tpAmb_ = dfe::TFxTipoAmbiente::taProducao;
    int cStat_ = 0, cUF_ = 0;
};

}  // namespace transport::webservice
