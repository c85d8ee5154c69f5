#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

#include "dfe/base/core/ssl_types.h"

namespace dfe {

// Data of one certificate. Setting the subject derives RazaoSocial and CNPJ, setting the
// issuer derives Certificadora.
class TDadosCertificado {
public:
    TDadosCertificado() { Clear(); }
    void Clear();

    QString ThumbPrint;
    QString CNPJ;
    QDateTime DataVenc;
    QString NumeroSerie;
    QString RazaoSocial;
    TSSLTipoCertificado Tipo = TSSLTipoCertificado::tpcDesconhecido;
    QString DERBase64;
    QDateTime DataInicioValidade;
    QString Certificadora;
    // Where the certificate was found: the PKCS#12 file (A1) or the token (A3).
    QString Origem;

    QString IssuerName() const { return issuerName_; }
    void SetIssuerName(const QString& name);
    QString SubjectName() const { return subjectName_; }
    void SetSubjectName(const QString& name);

private:
    QString issuerName_;
    QString subjectName_;
};

class TListaCertificados {
public:
    TDadosCertificado* New() {
        items_.push_back(std::make_unique<TDadosCertificado>());
        return items_.back().get();
    }
    int Add(std::unique_ptr<TDadosCertificado> item) {
        items_.push_back(std::move(item));
        return Count() - 1;
    }
    TDadosCertificado* Objects(int index) const { return items_.at(index).get(); }
    void SetObject(int index, std::unique_ptr<TDadosCertificado> item) {
        items_.at(index) = std::move(item);
    }
    int Count() const { return static_cast<int>(items_.size()); }
    void Clear() { items_.clear(); }

private:
    std::vector<std::unique_ptr<TDadosCertificado>> items_;
};

}  // namespace dfe
